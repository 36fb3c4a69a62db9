#pragma once

#include "porting/core/Vocabulary.h"

#include <algorithm>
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

namespace MenuNames
{

/// A name as a template argument.
template <std::size_t Size>
struct Text
{
    char text[Size];
    constexpr Text(const char (&from)[Size]) { std::copy_n(from, Size, text); }
    constexpr std::string_view View() const { return {text, Size - 1}; }
};

/// The title by which the framework knows a menu or element, and its number.
template <Text name, int id>
struct Entry
{
    static constexpr std::string_view Name = name.View();
    static constexpr int Id = id;
};

} // namespace MenuNames

/// The names of the framework menus, and of their elements, that the porting layer knows, and a cache of the menus
/// that it reads every frame. The cache is filled each time the framework has built its menus, and then
/// `OnMenusGenerated` is raised. The nested names shadow framework classes (`Options`, `Hotspot`, `Dialog`), so code
/// here writes those classes as `Ovix::`.
class OvixMenu
{
    /// The menus and inventory elements that the cache holds.
    enum class Slot
    {
        Inventory,
        Hotspot,
        Objectives,
        GameMap,
        Options,
        Pause,
        QuitFromPause,
        Quit,
        Achievements,
        Chapters,
        MoreGames,
        OverwriteSave,
        MessageBox,
        WaitBox,
        Count,
    };
    enum class ElementSlot
    {
        Pause,
        PrevSlot,
        NextSlot,
        Count,
    };

public:
    using MenuPtr = std::shared_ptr<Ovix::Menu>;
    using ElementPtr = std::shared_ptr<Ovix::MenuElement>;

    OvixMenu() = delete;

    /// Follows the framework's menu builds. The porting bootstrap calls it while it starts.
    static void Init();
    static void Fini();

    /// After every refresh of the cache.
    static Event<> OnMenusGenerated;

private:
    /// What the last refresh found.
    struct CacheState;
    static RunLocal<CacheState> cache;

    static MenuPtr Cached(Slot slot);
    static ElementPtr Cached(ElementSlot slot);

    /// The cached object: none before the first refresh, or when the framework has none of that name.
    template <MenuNames::Text name, int id, Slot slot>
    struct CachedMenu : MenuNames::Entry<name, id>
    {
        static MenuPtr Instance() { return Cached(slot); }
    };
    template <MenuNames::Text name, int id, ElementSlot slot>
    struct CachedElement : MenuNames::Entry<name, id>
    {
        static ElementPtr Instance() { return Cached(slot); }
    };

public:
    struct Inventory : CachedMenu<"Inventory", 0, Slot::Inventory>
    {
        struct Elements
        {
            struct InventoryBox : MenuNames::Entry<"InventoryBox", 0>
            {
                /// None when the element of that name is of another kind.
                static std::shared_ptr<Ovix::MenuInventoryBox> Instance();
            };
            using Pause = CachedElement<"Pause", 1, ElementSlot::Pause>;
            using PrevSlot = CachedElement<"PrevSlot", 2, ElementSlot::PrevSlot>;
            using NextSlot = CachedElement<"NextSlot", 3, ElementSlot::NextSlot>;
        };
    };
    using Hotspot = CachedMenu<"Hotspot", 1, Slot::Hotspot>;
    using Subtitles = MenuNames::Entry<"Subtitles", 2>;
    using Dialog = MenuNames::Entry<"Dialog", 3>;
    struct Title : MenuNames::Entry<"Title", 4>
    {
        struct Elements
        {
            using ContinueGameButton = MenuNames::Entry<"ContinueGameButton", 0>;
            using NewGameButton = MenuNames::Entry<"NewGameButton", 1>;
            using OptionsButton = MenuNames::Entry<"OptionsButton", 5>;
            using AchievementsButton = MenuNames::Entry<"AchievementsButton", 6>;
            using GooglePlaySignInButton = MenuNames::Entry<"GooglePlaySignInButton", 8>;
            using GooglePlaySignOutButton = MenuNames::Entry<"GooglePlaySignOutButton", 9>;
            using GooglePlayAchievementsButton = MenuNames::Entry<"GooglePlayAchievementsButton", 10>;
            using GameCenterAchievementsButton = MenuNames::Entry<"GameCenterAchievementsButton", 11>;
            using MoreGamesButton = MenuNames::Entry<"MoreGamesButton", 12>;
        };
    };
    using SubtitlesHero = MenuNames::Entry<"SubtitlesHero", 5>;
    using WaitBox = CachedMenu<"WaitBox", 8, Slot::WaitBox>;
    using ObjectivePopup = MenuNames::Entry<"ObjectivePopup", 9>;
    using Objectives = CachedMenu<"Objectives", 10, Slot::Objectives>;
    using GameMap = CachedMenu<"GameMap", 11, Slot::GameMap>;
    struct Options : CachedMenu<"Options", 12, Slot::Options>
    {
        struct Elements
        {
            using BackButton = MenuNames::Entry<"BackButton", 10>;
            using OnLabel = MenuNames::Entry<"OnLabel", 11>;
            using OffLabel = MenuNames::Entry<"OffLabel", 12>;
        };
    };
    struct Pause : CachedMenu<"Pause", 13, Slot::Pause>
    {
        struct Elements
        {
            using ResumeButton = MenuNames::Entry<"ResumeButton", 1>;
            using OptionsButton = MenuNames::Entry<"OptionsButton", 2>;
            using QuitButton = MenuNames::Entry<"QuitButton", 3>;
            using AchievementsButton = MenuNames::Entry<"AchievementsButton", 4>;
            using StoreAchievementsButton = MenuNames::Entry<"StoreAchievementsButton", 5>;
        };
    };
    struct QuitFromPause : CachedMenu<"QuitFromPause", 14, Slot::QuitFromPause>
    {
        struct Elements
        {
            using BackButton = MenuNames::Entry<"BackButton", 3>;
        };
    };
    using MessageBox = CachedMenu<"MessageBox", 15, Slot::MessageBox>;
    struct Achievements : CachedMenu<"Achievements", 16, Slot::Achievements>
    {
        struct Elements
        {
            using PrevButton = MenuNames::Entry<"PrevButton", 1>;
            using NextButton = MenuNames::Entry<"NextButton", 2>;
            using BackButton = MenuNames::Entry<"BackButton", 3>;
        };
    };
    struct OverwriteSave : CachedMenu<"OverwriteSave", 20, Slot::OverwriteSave>
    {
        struct Elements
        {
            using YesButton = MenuNames::Entry<"YesButton", 1>;
            using NoButton = MenuNames::Entry<"NoButton", 2>;
        };
    };
    struct Chapters : CachedMenu<"Chapters", 21, Slot::Chapters>
    {
        struct Elements
        {
            using Chapter_1_Button = MenuNames::Entry<"Chapter_1_Button", 1>;
            using Chapter_2_Button = MenuNames::Entry<"Chapter_2_Button", 4>;
            using Chapter_3_Button = MenuNames::Entry<"Chapter_3_Button", 7>;
            using BackButton = MenuNames::Entry<"BackButton", 10>;
        };
    };
    struct MoreGames : CachedMenu<"MoreGames", 22, Slot::MoreGames>
    {
        struct Elements
        {
            using BackButton = MenuNames::Entry<"BackButton", 5>;
        };
    };
    struct Quit : CachedMenu<"Quit", 23, Slot::Quit>
    {
        struct Elements
        {
            using StayButton = MenuNames::Entry<"StayButton", 1>;
        };
    };

private:
    /// Fills the cache from the framework's menus, then tells the subscribers.
    static void Refresh();
};

} // namespace Kestrum
