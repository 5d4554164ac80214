/*
 * Lists achievements in a scrolling column, with a count of the completed ones below. Each line
 * stacks title, optional description and progress bar to the right of an icon, and takes its
 * height from them, since the texts may wrap. The sheet makes the lines first and then hands them
 * to the list, which needs their final heights to place them.
 */
#include "platform/widgets/sheets/achievements_sheet.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "platform/widgets/scroll_list.h"
#include "platform/widgets/text_table.h"

namespace engine {
namespace {

constexpr float LIST_HEIGHT = 320;
constexpr float PADDING = 6;
constexpr float ICON_SIZE = 34;
constexpr float LOCKED_ALPHA = 0.3f;

constexpr float PROGRESS_HEIGHT = 14;
constexpr float BAR_HEIGHT = 7;
constexpr float TRACK_ALPHA = 0.15f;
constexpr float PERCENT_WIDTH = 32;
constexpr float PERCENT_LIFT = 1;

constexpr int TITLE_FONT_SIZE = 160;
constexpr int DETAIL_FONT_SIZE = 135;
constexpr int COUNT_FONT_SIZE = 170;

bool IsComplete(const AchievementView& achievement) {
    return achievement.percent >= 100;
}

class ProgressLine final : public Widget {
public:
    ProgressLine(double percent, float width) : Widget({width, PROGRESS_HEIGHT}) {
        const float trackWidth = width - PERCENT_WIDTH;
        AddBar(trackWidth, WithAlpha(theme().textColor, TRACK_ALPHA));
        if (percent > 0) {
            // At least as long as it is high, so that a small value still forms a whole pill. On a
            // track of 154, 1 percent gives 7, 50 gives 77, and anything above 100 stops at 154.
            AddBar(std::clamp(trackWidth * static_cast<float>(percent) / 100, BAR_HEIGHT, trackWidth),
                   theme().accentColor);
        }
        const TextBox::Style style{DETAIL_FONT_SIZE, theme().faintTextColor, TextBox::Fit::OneLine,
                                   TextAlignment::Right};
        // The cast drops the fraction: 99.9 reads 99%, so 100% does not appear before the
        // achievement counts as complete.
        Add<TextBox>(fmt::format("{}%", static_cast<int>(percent)), PERCENT_WIDTH, style)
            ->SetPosition(bounds().right() - PERCENT_WIDTH / 2, PERCENT_LIFT);
    }

private:
    void AddBar(float length, const Color& color) {
        // Widgets are placed by their centre; half the length is added to keep track and bar flush
        // at the left.
        AddPill({length, BAR_HEIGHT}, color)->SetX(bounds().left() + length / 2);
    }
};

class AchievementLine final : public Widget {
public:
    AchievementLine(const AchievementView& achievement, float width) : Widget({width, 0}) {
        // Three paddings: before the icon, between icon and text, and after the text. A width of
        // 238 leaves 186.
        const float columnWidth = width - ICON_SIZE - 3 * PADDING;
        const auto text = [&](std::string_view words, int fontSize, const Color& color) {
            return Add<TextBox>(words, columnWidth,
                                TextBox::Style{fontSize, color, TextBox::Fit::Wrap, TextAlignment::Left});
        };
        std::vector<std::shared_ptr<Widget>> column{text(achievement.title, TITLE_FONT_SIZE, theme().textColor)};
        if (!achievement.description.empty()) {
            column.push_back(text(achievement.description, DETAIL_FONT_SIZE, theme().faintTextColor));
        }
        column.push_back(Add<ProgressLine>(achievement.percent, columnWidth));
        Stack(column);

        const bool complete = IsComplete(achievement);
        // The plate needs the height that Stack has just set, so it is added last and then moved
        // behind the texts.
        AddPlate(theme().panel, size(), complete ? theme().highlightColor : theme().panelColor)->MoveToBack();
        AddIcon(theme().achievementIcon, ICON_SIZE, {bounds().left() + PADDING + ICON_SIZE / 2, 0})
            ->SetAlpha(complete ? 1 : LOCKED_ALPHA);
    }

private:
    /// Along the right edge; the line becomes as high as they need.
    void Stack(const std::vector<std::shared_ptr<Widget>>& column) {
        float length = 0;
        for (const auto& part : column) {
            length += part->height();
        }
        SetHeight(length + 2 * PADDING);
        float top = length / 2;
        for (const auto& part : column) {
            part->SetPosition(bounds().right() - PADDING - part->width() / 2, top - part->height() / 2);
            top -= part->height();
        }
    }
};

} // namespace

AchievementsSheet::AchievementsSheet(const std::vector<AchievementView>& achievements)
    : Sheet(SheetText("achievements"), {}) {
    std::vector<std::shared_ptr<Widget>> lines;
    lines.reserve(achievements.size());
    for (const AchievementView& achievement : achievements) {
        lines.push_back(std::make_shared<AchievementLine>(achievement, contentWidth()));
    }
    Append<ScrollList>(Vec2(contentWidth(), LIST_HEIGHT))->SetRows(std::move(lines));
    // The total includes locked achievements; an empty list reads "0 / 0".
    AppendText(fmt::format("{} / {}", std::ranges::count_if(achievements, IsComplete), achievements.size()),
               COUNT_FONT_SIZE, theme().faintTextColor);
}

} // namespace engine
