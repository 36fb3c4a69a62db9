#pragma once

#include "porting/ui/OvixMenu.h"
#include "porting/ui/OvixMenuComponentBase.h"

#include <vector>

namespace Engine
{
class Sprite;
}

namespace Ovix
{
class ActionListAsset;
}

namespace Kestrum
{

class ChaptersMenuEntry;

/// The chapters screen: one row for each chapter, the first always open and the others once the save slot that the
/// settings name for them exists. A chapter starts by its action list, after the overwrite confirmation when there is
/// a game to continue.
class ChaptersMenu final : public OvixMenuComponentBase
{
public:
    static constexpr std::size_t chapterCount = 3;

    /// Chapters 1 to 3; rows beyond the third are locked.
    std::vector<Ref<Ovix::ActionListAsset>> _actionLists = std::vector<Ref<Ovix::ActionListAsset>>(chapterCount);
    std::vector<Ref<ChaptersMenuEntry>> _chapters = std::vector<Ref<ChaptersMenuEntry>>(chapterCount);
    Color _bgColor = Color::black;
    Color _iconColor = Color::white;
    Color _titleColor = Color::white;
    Color _descrColor = Color::grey;
    Color _bgColorUnachieved = Color::black;
    Color _iconColorUnachieved = Color::white;
    Color _titleColorUnachieved = Color::white;
    Color _descrColorUnachieved = Color::grey;
    /// Shown on locked rows; a row is locked only through it.
    Ref<Engine::Sprite> _lockIcon;

    std::string_view OvixMenuName() const override { return OvixMenu::Chapters::Name; }

    /// Asks first when a game would be overwritten; otherwise closes the screen and runs the list, or starts a new
    /// game when the chapter has none.
    void StartChapter(const std::shared_ptr<Ovix::Menu>& menu, Ref<Ovix::ActionListAsset> actionList);
    void UpdateChapters();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<ChaptersMenu>& type);

protected:
    bool OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant, bool isMine) override;
    void OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title) override;

private:
    /// Data may list fewer lists than chapters.
    Ref<Ovix::ActionListAsset> ChapterList(std::size_t index) const;

    Subscription languageChange;
};

} // namespace Kestrum
