/*
 * Builds the matrix that carries a camera's global position to its viewport's centre.
 */
#include "platform/scene/camera.h"

#include "platform/device/screen.h"

namespace engine {

Matrix Camera::viewMatrix() const {
    Matrix matrix(1);
    matrix[2] = glm::vec3((viewport.center() - 0.5f) * Screen::size() - position, 1);
    return matrix;
}

} // namespace engine
