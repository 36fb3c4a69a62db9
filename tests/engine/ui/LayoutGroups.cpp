/*
 * Lays out children in rows, columns, grids and fitted text, and checks the resulting rectangles
 * against sums worked out by hand. The fixture puts one group at the canvas's bottom left, so
 * positions count from the group's own corner with y upwards, while padding and rows count from
 * its top. Layout happens when a frame runs, so after a field changes, a frame has to run before
 * anything is measured.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTest.h"

using namespace Engine;

namespace
{

class LayoutGroups : public UiTest
{
public:
    /// A canvas with a group of `size` at its bottom left, its fields given, and children of these JSONs.
    Ref<RectTransform> AddGroup(std::string_view group, Vector2 size, std::string_view children)
    {
        // The group argument is a whole component object, while the size and anchors are fixed
        // here: with anchors and pivot at the corner, the size delta is the group's size.
        AddUi(fmt::format(
            R"({{"name": "Canvas", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"}}],
                "children": [{{"name": "Group", "components": [{{"type": "RectTransform", "anchorMin": [0, 0],
                  "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [{}, {}]}}, {}], "children": [{}]}}]}})",
            size.x, size.y, group, children));
        RunFrame();
        // Rect is a lookup by name here and hides the type of that name, which is why the type is
        // written as Engine::Rect in this class.
        return Rect("Group");
    }

    /// A child with a layout element of these fields.
    static std::string Item(std::string_view name, std::string_view element)
    {
        // The element text has to name at least one field, because the comma before it is always
        // written and JSON allows none before a closing brace.
        return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"}},
                               {{"type": "LayoutElement", {}}}]}})",
                           name, element);
    }

    /// The child's rectangle relative to the canvas's bottom left, in canvas units.
    Engine::Rect Placed(std::string_view name) { return Rect(name)->ScreenRect(); }
};

// The four sides are checked one by one and do not stop the test, so a failure shows which of them
// are off and for which child.
void ExpectRect(Engine::Rect actual, Engine::Rect expected, std::string_view what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

} // namespace

TEST_F(LayoutGroups, ARowGivesLeastSizesThenPreferredThenFlexibleShares)
{
    StartScreen({800, 600});
    AddGroup(R"({"type": "HorizontalLayoutGroup", "spacing": 10, "childForceExpandWidth": false,
                 "childForceExpandHeight": false, "padding": {"left": 5, "right": 5, "top": 4, "bottom": 4}})",
             {400, 100},
             Item("A", R"("minWidth": 20, "preferredWidth": 50, "preferredHeight": 30)") + "," +
                 Item("B", R"("minWidth": 40, "preferredWidth": 100, "flexibleWidth": 1, "preferredHeight": 200)") +
                 "," + Item("C", R"("preferredWidth": 30, "flexibleWidth": 3, "minHeight": 10)"));
    // Preferred total: 5 + 50 + 10 + 100 + 10 + 30 + 5 = 210; 190 left over goes 1 : 3 to B and C.
    ExpectRect(Placed("A"), {5, 66, 50, 30}, "A keeps its preferred width, at the top");
    // The height inside the padding is 100 - 4 - 4 = 92, with its top at 96. A hangs from there,
    // 96 - 30 = 66, and C at 96 - 10 = 86, while B asks for 200 and gets 92. Across, B is 100 +
    // 190 / 4 = 147.5 wide, so C starts at 65 + 147.5 + 10 = 222.5.
    ExpectRect(Placed("B"), {65, 4, 147.5f, 92}, "B grows by a quarter and is cut to the inner height");
    ExpectRect(Placed("C"), {222.5f, 86, 172.5f, 10}, "C grows by three quarters");

    // Too narrow for the preferred sizes: each lies the same way between its least and preferred width.
    Rect("Group")->sizeDelta = {10 + 20 + 40 + 0 + 20 + (210 - 10 - 20 - 60) / 2.f, 100};
    RunFrame();
    // The least total is 10 + 20 + 40 + 0 + 20 = 90 and the preferred one 210, so a width of 150
    // is halfway. A gets (20 + 50) / 2 = 35, B (40 + 100) / 2 = 70 and C (0 + 30) / 2 = 15.
    EXPECT_NEAR(Placed("A").width, 35, 0.01f);
    EXPECT_NEAR(Placed("B").width, 70, 0.01f);
    EXPECT_NEAR(Placed("C").width, 15, 0.01f);

    const Ref<RectTransform> group = Rect("Group");
    // A group reports sizes of its own, whatever its present width: along the row it adds up
    // children, spacing and padding, across it takes the tallest child, 200 + 4 + 4 = 208. The
    // flexible shares add up to 1 + 3 = 4.
    EXPECT_NEAR(LayoutUtility::GetPreferredSize(*group, RectAxis::Horizontal), 210, 0.01f);
    EXPECT_NEAR(LayoutUtility::GetPreferredSize(*group, RectAxis::Vertical), 208, 0.01f);
    EXPECT_NEAR(LayoutUtility::GetFlexibleSize(*group, RectAxis::Horizontal), 4, 0.01f);
}

TEST_F(LayoutGroups, AColumnExpandsAlignsReversesAndSkipsWhatIgnoresLayout)
{
    StartScreen({800, 600});
    AddGroup(R"({"type": "VerticalLayoutGroup", "childAlignment": "LowerCenter", "childControlWidth": false,
                 "childForceExpandHeight": false})",
             {200, 300},
             Item("A", R"("preferredHeight": 40)") + "," + Item("Ignored", R"("ignoreLayout": true)") + "," +
                 Item("B", R"("preferredHeight": 60)"));
    // The children keep their own width of 100 and are centred; the column of 100 sits at the bottom.
    ExpectRect(Placed("A"), {50, 60, 100, 40}, "A");
    ExpectRect(Placed("B"), {50, 0, 100, 60}, "B");
    // This child keeps its default place in the middle of the 200 by 300 group, (200 - 100) / 2 =
    // 50 and (300 - 100) / 2 = 100, and adds nothing to the column's height.
    ExpectRect(Placed("Ignored"), {50, 100, 100, 100}, "left where it was");

    Find<VerticalLayoutGroup>("Group")->reverseArrangement = true;
    Find<VerticalLayoutGroup>("Group")->childForceExpandHeight = true;
    RunFrame();
    // Forced to expand, the two share 200 more equally, B first from the top.
    ExpectRect(Placed("B"), {50, 140, 100, 160}, "B expanded");
    // A gets 40 + 100 = 140 and B 60 + 100 = 160, which together fill the 300, so the lower
    // alignment no longer shows.
    ExpectRect(Placed("A"), {50, 0, 100, 140}, "A expanded");
}

TEST_F(LayoutGroups, AGridFillsCellsFromItsCornerByItsConstraint)
{
    StartScreen({800, 600});
    const std::string children = Item("C0", R"("minWidth": 0)") + "," + Item("C1", R"("minWidth": 0)") + "," +
                                 Item("C2", R"("minWidth": 0)") + "," + Item("C3", R"("minWidth": 0)") + "," +
                                 Item("C4", R"("minWidth": 0)");
    AddGroup(R"({"type": "GridLayoutGroup", "cellSize": [50, 20], "spacing": [10, 5],
                 "padding": {"left": 2, "top": 3}})",
             {175, 100}, children);
    // Three cells fit across 175: 2 + 50 + 10 + 50 + 10 + 50 = 172.
    ExpectRect(Placed("C0"), {2, 77, 50, 20}, "first cell, top left");
    ExpectRect(Placed("C2"), {122, 77, 50, 20}, "end of the first row");
    // The first row's bottom is at 100 - 3 - 20 = 77, and a row further down takes off 20 + 5,
    // giving 52.
    ExpectRect(Placed("C3"), {2, 52, 50, 20}, "second row");

    const Ref<GridLayoutGroup> grid = Find<GridLayoutGroup>("Group");
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->startCorner = GridCorner::LowerRight;
    RunFrame();
    // Two columns and three rows, from the top at the padding, numbered from the bottom right: the third row is
    // 3 + 2 * 25 from the top.
    ExpectRect(Placed("C0"), {62, 100 - 53 - 20, 50, 20}, "C0 bottom right");
    ExpectRect(Placed("C1"), {2, 100 - 53 - 20, 50, 20}, "C1 left of it");
    // Five cells fill two columns from the bottom up, so the fifth is alone in the top row, on the
    // right where each row starts.
    ExpectRect(Placed("C4"), {62, 100 - 3 - 20, 50, 20}, "C4 at the top right");
    // Three rows and two gaps with the top padding make 73; the group's actual height of 100 plays
    // no part.
    EXPECT_NEAR(LayoutUtility::GetPreferredSize(*Rect("Group"), RectAxis::Vertical), 3 + 3 * 20 + 2 * 5, 0.01f);
}

TEST_F(LayoutGroups, AFitterSizesTextToWhatItNeeds)
{
    StartScreen({800, 600});
    AddUi(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [120, 10]},
            {"type": "UiText", "text": "A line that wraps at its width", "fontSize": 20},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]})");
    RunFrame();
    const Ref<UiText> text = Find<UiText>("Label");
    const float height = Rect("Label")->GetRect().height;
    // Only the height is fitted so far: the width stays at 120 and decides how the text wraps.
    EXPECT_NEAR(height, text->HeightAtWidth(120), 0.01f);
    EXPECT_GT(height, text->NaturalSize().y * 1.5f) << "wrapped onto more than one line";

    Find<ContentSizeFitter>("Label")->horizontalFit = FitMode::PreferredSize;
    RunFrame();
    // The height depends on the width, so the width has to be fitted first; both are right after a
    // single frame, and the text no longer wraps.
    EXPECT_NEAR(Rect("Label")->GetRect().width, text->NaturalSize().x, 0.01f);
    EXPECT_NEAR(Rect("Label")->GetRect().height, text->NaturalSize().y, 0.01f) << "one line at its natural width";
}
