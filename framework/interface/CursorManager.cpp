/*
 * Answers questions about the cursor's settings for the rest of the framework: which icon an ID
 * means, what it is called, and which action list runs when a hotspot does not handle it. An icon
 * is known both by its ID and by its index in cursorIcons, and unhandledCursorInteractions is
 * matched to the icons by index. Removing or reordering icons therefore has to change both vectors
 * alike. The lookups scan the icons afresh on each call and change nothing, so the results follow
 * edits to the list at once.
 */
#include "framework/interface/CursorManager.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/AdvGame.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/OvixScreen.h"

#include <algorithm>

namespace Ovix
{

const CursorIcon* CursorManager::GetCursorIconFromID(int ID) const
{
    // IDs need not follow the order of the list, hence a search rather than an index.
    const auto found =
        std::find_if(cursorIcons.begin(), cursorIcons.end(), [ID](const CursorIcon& icon) { return icon.id == ID; });
    // The pointer leads into the vector, so adding or removing icons can leave it dangling; use it
    // at once instead of keeping it.
    return found == cursorIcons.end() ? nullptr : &*found;
}

CursorIcon* CursorManager::GetCursorIconFromID(int ID)
{
    // Reuses the const search so that both forms agree on the match. Casting const away is allowed
    // because this overload is reached only through a manager that is not const.
    return const_cast<CursorIcon*>(std::as_const(*this).GetCursorIconFromID(ID));
}

int CursorManager::GetIntFromID(int ID) const
{
    int index = 0;
    // The loop runs on after a match, so a later duplicate wins, unlike in GetCursorIconFromID.
    // With the IDs 4, 7, 4, asking for 4 gives 2.
    for (int i = 0; i < int(cursorIcons.size()); ++i)
        if (cursorIcons[std::size_t(i)].id == ID)
            index = i;
    // A 0 can mean the first icon or no match; GetCursorIconFromID tells the two apart.
    return index;
}

std::string CursorManager::GetLabelFromID(int ID, int language) const
{
    const CursorIcon* icon = GetCursorIconFromID(ID);
    return icon ? icon->GetLabel(language) : std::string();
}

std::vector<std::string> CursorManager::GetLabelsArray(bool includeNone) const
{
    std::vector<std::string> labels;
    // The extra entry shifts the rest by one: with it, icon 0 stands at position 1 of the result.
    if (includeNone)
        labels.emplace_back("(None)");
    // The number shown is the index, not the ID, and the label is the untranslated one.
    for (std::size_t i = 0; i < cursorIcons.size(); ++i)
        labels.push_back(std::to_string(i) + ": " + cursorIcons[i].label);
    return labels;
}

std::vector<int> CursorManager::GetIDArray() const
{
    std::vector<int> ids;
    ids.reserve(cursorIcons.size());
    for (const CursorIcon& icon : cursorIcons)
        ids.push_back(icon.id);
    return ids;
}

bool CursorManager::AllowUnhandledIcons() const
{
    // Without settings the interaction method is unknown, and the answer is no.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return false;
    if (settings->interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot)
        return true;
    // When the hotspot is chosen first, icons that cycle on the cursor or hide themselves
    // automatically rule the lists out.
    return settings->interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction &&
           settings->SelectInteractionMethod() != SelectInteractions::CyclingCursorAndClickingHotspot &&
           !settings->autoHideInteractionIcons;
}

Ref<ActionListAsset> CursorManager::GetUnhandledInteraction(int ID) const
{
    if (!AllowUnhandledIcons())
        return {};
    const auto found =
        std::find_if(cursorIcons.begin(), cursorIcons.end(), [ID](const CursorIcon& icon) { return icon.id == ID; });
    // For an unknown ID this equals the number of icons, so the end test below must come before
    // the list is indexed.
    const std::size_t index = std::size_t(found - cursorIcons.begin());
    // The vector of lists may be shorter than that of the icons; an icon beyond its end has no
    // list and gives an empty reference.
    return found != cursorIcons.end() && index < unhandledCursorInteractions.size() ? unhandledCursorInteractions[index]
                                                                                    : Ref<ActionListAsset>{};
}

Engine::GuiStyle CursorManager::GetDisplayCountStyle() const
{
    Engine::GuiStyle style;
    style.font = displayCountFont;
    style.textColor = Color::white;
    style.alignment = Engine::TextAnchor::MiddleCenter;
    // The screen's width serves only until a main camera is found, whose playable area then
    // replaces it.
    float width = float(OvixScreen::Width());
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        width = mainCamera->GetPlayableScreenArea(false).width;
    // The size is a percentage of the width, cut down to a whole number: 1.6 on a width of 1920
    // gives 30.72, so 30.
    style.fontSize = int(width * displayCountSize / 100);
    return style;
}

void CursorManager::Describe(TypeBuilder<CursorManager>& type)
{
    // Every data member of the class is listed. The names are plain strings that the compiler does
    // not compare with the members, so a new or renamed member needs its entry here changed by
    // hand.
    type.Field("cursorRendering", &CursorManager::cursorRendering)
        .Field("cursorDisplay", &CursorManager::cursorDisplay)
        .Field("allowMainCursor", &CursorManager::allowMainCursor)
        .Field("lockSystemCursor", &CursorManager::lockSystemCursor)
        .Field("keepCursorWithinScreen", &CursorManager::keepCursorWithinScreen)
        .Field("allowWalkCursor", &CursorManager::allowWalkCursor)
        .Field("addWalkPrefix", &CursorManager::addWalkPrefix)
        .Field("walkPrefix", &CursorManager::walkPrefix)
        .Field("addHotspotPrefix", &CursorManager::addHotspotPrefix)
        .Field("allowInteractionCursor", &CursorManager::allowInteractionCursor)
        .Field("allowInteractionCursorForInventory", &CursorManager::allowInteractionCursorForInventory)
        .Field("cycleCursors", &CursorManager::cycleCursors)
        .Field("onlyAnimateOverHotspots", &CursorManager::onlyAnimateOverHotspots)
        .Field("leftClickExamine", &CursorManager::leftClickExamine)
        .Field("onlyWalkWhenOverNavMesh", &CursorManager::onlyWalkWhenOverNavMesh)
        .Field("onlyShowInventoryLabelOverHotspots", &CursorManager::onlyShowInventoryLabelOverHotspots)
        .Field("inventoryCursorSize", &CursorManager::inventoryCursorSize)
        .Field("allowIconInput", &CursorManager::allowIconInput)
        .Field("waitIcon", &CursorManager::waitIcon)
        .Field("pointerIcon", &CursorManager::pointerIcon)
        .Field("walkIcon", &CursorManager::walkIcon)
        .Field("mouseOverIcon", &CursorManager::mouseOverIcon)
        .Field("inventoryHandling", &CursorManager::inventoryHandling)
        .Field("hotspotPrefix1", &CursorManager::hotspotPrefix1)
        .Field("hotspotPrefix2", &CursorManager::hotspotPrefix2)
        .Field("hotspotPrefix3", &CursorManager::hotspotPrefix3)
        .Field("hotspotPrefix4", &CursorManager::hotspotPrefix4)
        .Field("displayCountSize", &CursorManager::displayCountSize)
        .Field("displayCountFont", &CursorManager::displayCountFont)
        .Field("displayCountTextEffects", &CursorManager::displayCountTextEffects)
        .Field("cursorIcons", &CursorManager::cursorIcons)
        .Field("unhandledCursorInteractions", &CursorManager::unhandledCursorInteractions)
        .Field("passUnhandledHotspotAsParameter", &CursorManager::passUnhandledHotspotAsParameter)
        .Field("onlyShowCursorLabelOverHotspots", &CursorManager::onlyShowCursorLabelOverHotspots)
        .Field("allowCursorCyclingWhenPaused", &CursorManager::allowCursorCyclingWhenPaused)
        .Field("lookUseCursorAction", &CursorManager::lookUseCursorAction)
        .Field("lookCursor_ID", &CursorManager::lookCursor_ID)
        .Field("hideCursorWhenDraggingMoveables", &CursorManager::hideCursorWhenDraggingMoveables);
}
ENGINE_REGISTER(CursorManager);

} // namespace Ovix
