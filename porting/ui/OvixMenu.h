#pragma once

#include "porting/core/Vocabulary.h"

#include <memory>
#include <string_view>

namespace Ovix
{
class Menu;
class MenuElement;
class MenuInventoryBox;
} // namespace Ovix

namespace Kestrum
{

/// The names of the framework menus, and of their elements, that the porting layer knows, and a cache of the menus
/// that it reads every frame. The cache is filled each time the framework has built its menus, and then
/// `OnMenusGenerated` is raised. The nested names shadow framework classes (`Options`, `Hotspot`, `Dialog`), so code
/// here writes those classes as `Ovix::`.
class OvixMenu
{
public:
    using MenuPtr = std::shared_ptr<Ovix::Menu>;
    using ElementPtr = std::shared_ptr<Ovix::MenuElement>;

    OvixMenu() = delete;

    /// Follows the framework's menu builds. The porting bootstrap calls it while it starts.
    static void Init();
    static void Fini();

    /// After every refresh of the cache.
    static Event<> OnMenusGenerated;

    struct Inventory
    {
        static constexpr std::string_view Name = "Inventory";
        static constexpr int Id = 0;
        static MenuPtr Instance();
        struct Elements
        {
            struct InventoryBox
            {
                static constexpr std::string_view Name = "InventoryBox";
                static constexpr int Id = 0;
                /// None when the element of that name is of another kind.
                static std::shared_ptr<Ovix::MenuInventoryBox> Instance();
            };
            struct Pause
            {
                static constexpr std::string_view Name = "Pause";
                static constexpr int Id = 1;
                static ElementPtr Instance();
            };
            struct PrevSlot
            {
                static constexpr std::string_view Name = "PrevSlot";
                static constexpr int Id = 2;
                static ElementPtr Instance();
            };
            struct NextSlot
            {
                static constexpr std::string_view Name = "NextSlot";
                static constexpr int Id = 3;
                static ElementPtr Instance();
            };
        };
    };
    struct Hotspot
    {
        static constexpr std::string_view Name = "Hotspot";
        static constexpr int Id = 1;
        static MenuPtr Instance();
    };
    struct Subtitles
    {
        static constexpr std::string_view Name = "Subtitles";
        static constexpr int Id = 2;
    };
    struct Dialog
    {
        static constexpr std::string_view Name = "Dialog";
        static constexpr int Id = 3;
    };
    struct Title
    {
        static constexpr std::string_view Name = "Title";
        static constexpr int Id = 4;
        struct Elements
        {
            struct ContinueGameButton
            {
                static constexpr std::string_view Name = "ContinueGameButton";
                static constexpr int Id = 0;
            };
            struct NewGameButton
            {
                static constexpr std::string_view Name = "NewGameButton";
                static constexpr int Id = 1;
            };
            struct OptionsButton
            {
                static constexpr std::string_view Name = "OptionsButton";
                static constexpr int Id = 5;
            };
            struct AchievementsButton
            {
                static constexpr std::string_view Name = "AchievementsButton";
                static constexpr int Id = 6;
            };
            struct GooglePlaySignInButton
            {
                static constexpr std::string_view Name = "GooglePlaySignInButton";
                static constexpr int Id = 8;
            };
            struct GooglePlaySignOutButton
            {
                static constexpr std::string_view Name = "GooglePlaySignOutButton";
                static constexpr int Id = 9;
            };
            struct GooglePlayAchievementsButton
            {
                static constexpr std::string_view Name = "GooglePlayAchievementsButton";
                static constexpr int Id = 10;
            };
            struct GameCenterAchievementsButton
            {
                static constexpr std::string_view Name = "GameCenterAchievementsButton";
                static constexpr int Id = 11;
            };
            struct MoreGamesButton
            {
                static constexpr std::string_view Name = "MoreGamesButton";
                static constexpr int Id = 12;
            };
        };
    };
    struct SubtitlesHero
    {
        static constexpr std::string_view Name = "SubtitlesHero";
        static constexpr int Id = 5;
    };
    struct WaitBox
    {
        static constexpr std::string_view Name = "WaitBox";
        static constexpr int Id = 8;
        static MenuPtr Instance();
    };
    struct ObjectivePopup
    {
        static constexpr std::string_view Name = "ObjectivePopup";
        static constexpr int Id = 9;
    };
    struct Objectives
    {
        static constexpr std::string_view Name = "Objectives";
        static constexpr int Id = 10;
        static MenuPtr Instance();
    };
    struct GameMap
    {
        static constexpr std::string_view Name = "GameMap";
        static constexpr int Id = 11;
        static MenuPtr Instance();
    };
    struct Options
    {
        static constexpr std::string_view Name = "Options";
        static constexpr int Id = 12;
        static MenuPtr Instance();
        struct Elements
        {
            struct BackButton
            {
                static constexpr std::string_view Name = "BackButton";
                static constexpr int Id = 10;
            };
            struct OnLabel
            {
                static constexpr std::string_view Name = "OnLabel";
                static constexpr int Id = 11;
            };
            struct OffLabel
            {
                static constexpr std::string_view Name = "OffLabel";
                static constexpr int Id = 12;
            };
        };
    };
    struct Pause
    {
        static constexpr std::string_view Name = "Pause";
        static constexpr int Id = 13;
        static MenuPtr Instance();
        struct Elements
        {
            struct ResumeButton
            {
                static constexpr std::string_view Name = "ResumeButton";
                static constexpr int Id = 1;
            };
            struct OptionsButton
            {
                static constexpr std::string_view Name = "OptionsButton";
                static constexpr int Id = 2;
            };
            struct QuitButton
            {
                static constexpr std::string_view Name = "QuitButton";
                static constexpr int Id = 3;
            };
            struct AchievementsButton
            {
                static constexpr std::string_view Name = "AchievementsButton";
                static constexpr int Id = 4;
            };
            struct StoreAchievementsButton
            {
                static constexpr std::string_view Name = "StoreAchievementsButton";
                static constexpr int Id = 5;
            };
        };
    };
    struct QuitFromPause
    {
        static constexpr std::string_view Name = "QuitFromPause";
        static constexpr int Id = 14;
        static MenuPtr Instance();
        struct Elements
        {
            struct BackButton
            {
                static constexpr std::string_view Name = "BackButton";
                static constexpr int Id = 3;
            };
        };
    };
    struct MessageBox
    {
        static constexpr std::string_view Name = "MessageBox";
        static constexpr int Id = 15;
        static MenuPtr Instance();
    };
    struct Achievements
    {
        static constexpr std::string_view Name = "Achievements";
        static constexpr int Id = 16;
        static MenuPtr Instance();
        struct Elements
        {
            struct PrevButton
            {
                static constexpr std::string_view Name = "PrevButton";
                static constexpr int Id = 1;
            };
            struct NextButton
            {
                static constexpr std::string_view Name = "NextButton";
                static constexpr int Id = 2;
            };
            struct BackButton
            {
                static constexpr std::string_view Name = "BackButton";
                static constexpr int Id = 3;
            };
        };
    };
    struct OverwriteSave
    {
        static constexpr std::string_view Name = "OverwriteSave";
        static constexpr int Id = 20;
        static MenuPtr Instance();
        struct Elements
        {
            struct YesButton
            {
                static constexpr std::string_view Name = "YesButton";
                static constexpr int Id = 1;
            };
            struct NoButton
            {
                static constexpr std::string_view Name = "NoButton";
                static constexpr int Id = 2;
            };
        };
    };
    struct Chapters
    {
        static constexpr std::string_view Name = "Chapters";
        static constexpr int Id = 21;
        static MenuPtr Instance();
        struct Elements
        {
            struct Chapter_1_Button
            {
                static constexpr std::string_view Name = "Chapter_1_Button";
                static constexpr int Id = 1;
            };
            struct Chapter_2_Button
            {
                static constexpr std::string_view Name = "Chapter_2_Button";
                static constexpr int Id = 4;
            };
            struct Chapter_3_Button
            {
                static constexpr std::string_view Name = "Chapter_3_Button";
                static constexpr int Id = 7;
            };
            struct BackButton
            {
                static constexpr std::string_view Name = "BackButton";
                static constexpr int Id = 10;
            };
        };
    };
    struct MoreGames
    {
        static constexpr std::string_view Name = "MoreGames";
        static constexpr int Id = 22;
        static MenuPtr Instance();
        struct Elements
        {
            struct BackButton
            {
                static constexpr std::string_view Name = "BackButton";
                static constexpr int Id = 5;
            };
        };
    };
    struct Quit
    {
        static constexpr std::string_view Name = "Quit";
        static constexpr int Id = 23;
        static MenuPtr Instance();
        struct Elements
        {
            struct StayButton
            {
                static constexpr std::string_view Name = "StayButton";
                static constexpr int Id = 1;
            };
        };
    };

private:
    /// Fills the cache from the framework's menus, then tells the subscribers.
    static void Refresh();
};

} // namespace Kestrum
