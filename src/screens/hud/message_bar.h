#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/process_state.h"
#include "platform/scene/container.h"

namespace gulpo {

class FSpacer;
class QVLabel;

/// A strip that slides down from the top edge, above every page and dialog, to show one queued message at a time.
class MessageBar final : public engine::Container {
public:
    static MessageBar& instance() { return engine::Singleton<MessageBar>::Get(); }

    /// Takes the bar off the screen and forgets its messages.
    static void Destroy();

    /// A badge beside a header and a wrapped text. `time` is how many seconds it stays once it is in.
    void AddMessageToQueue(std::string_view header, std::string_view text, std::string_view badgeElement,
                           float badgeScale, float time);

    /// One line, whose "{0}" counts from one percentage to the other.
    void AddProgressToQueue(std::string_view text, float startPercentage, float endPercentage, float delay, float time);

    /// From when a message is taken from the queue until it starts to slide out.
    bool IsMessageOpen() const { return _message && _state != MessageStates::Disappearing; }

    /// The open message does not count.
    int GetQueueLength() const { return static_cast<int>(_messageQueue.size()); }

    /// The open message leaves as soon as it is fully in.
    void RemoveMessage();

    /// The entry object calls this every frame.
    void Update(float time);

private:
    enum class MessageTypes { Message, Progress };
    enum class MessageStates { Delay, Appearing, Showing, Disappearing };

    struct Message {
        MessageTypes messageType = MessageTypes::Message;
        std::string header{};
        std::string text{};
        float startPercentage = 0;
        float endPercentage = 0;
        std::string badgeElement{};
        float badgeScale = 0;
        float time = 0; // seconds still to show
        float delay = 0;
    };

    void TakeNextMessage();
    void LayOutMessage();
    void LayOutProgress();
    void AddTextLabel(FSpacer& column);
    void AddBackground();
    void ShowPercentage(float percentage);

    void UpdateAppearing(float time);
    void UpdateShowing(float time);
    void UpdateDisappearing(float time);
    void Enter(MessageStates state);

    std::deque<Message> _messageQueue;
    std::optional<Message> _message;
    MessageStates _state = MessageStates::Delay;
    float _progress = 0; // seconds while waiting or showing, 0..1 while sliding

    std::shared_ptr<FSpacer> _spacerMain;
    std::shared_ptr<QVLabel> _labelText;
    float _startY = 0; // just out of sight
    float _endY = 0;
};

} // namespace gulpo
