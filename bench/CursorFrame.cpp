#include "bench/FrameworkGame.h"

#include "engine/assets/Assets.h"
#include "engine/render/Drawing.h"
#include "engine/render/Texture.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/PlayerCursor.h"

#include <benchmark/benchmark.h>

namespace
{

/// A gameplay frame drawn and read back with the main cursor an animated sheet of four frames, drawn by the framework
/// (0) or set as the device's cursor (1). The sheet's frames are drawn from their part of the texture, or cut once
/// and kept for the device: the frame allocates nothing and makes no texture.
void AnimatedCursorFrame(benchmark::State& state)
{
    using namespace Engine;
    BenchGame game({"Main"});
    const bool started = StartFramework(game, {}, R"("blackOutWhenInitialising": false, "movementMethod": "None")");
    const Ref<Ovix::CursorManager> cursors = Ovix::VaraZirizev::GetCursorManager();
    const Ref<Ovix::PlayerCursor> cursor = Ovix::VaraZirizev::GetPlayerCursor();
    if (!started || !cursors || !cursor)
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    if (!Drawing::Target())
    {
        state.SkipWithError("Nothing can be drawn here");
        return;
    }
    cursors->cursorRendering = state.range(0) != 0 ? Ovix::CursorRendering::Hardware : Ovix::CursorRendering::Software;
    cursors->allowMainCursor = true;
    Ovix::CursorIconBase& icon = cursors->pointerIcon;
    icon.texture = Assets::Create<Texture>(64, 64, Color::yellow);
    icon.isAnimated = true;
    icon.numFrames = 4;
    icon.numRows = 2;
    icon.numCols = 2;
    icon.animSpeed = 20;

    // Enough frames to run through the sheet, so that every frame's texture is cut before the count starts.
    game.MeasureDrawnFrames(state, 20);
    if (!cursor->GetCurrentCursorTexture())
        state.SkipWithError("The cursor was not drawn");
}

} // namespace

BENCHMARK(AnimatedCursorFrame)->Arg(0)->Arg(1)->ArgName("hardware")->Unit(benchmark::kMicrosecond);
