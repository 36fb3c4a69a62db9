#pragma once

#include "framework/actionlists/ActionList.h"

#include <vector>

namespace Ovix
{

class ActionListAsset;
enum class LoadingGame;

/// The run-time copy of an ActionListAsset: a list on an object of its own, made from the "RuntimeActionList"
/// template, that registers with the ActionListAssetManager and destroys its object when it ends.
///
/// When another run of a single-copy asset takes the asset's record, this copy is displaced: its tasks stop, it
/// touches none of the (shared) actions again, and its object is destroyed.
class RuntimeActionList final : public ActionList
{
public:
    Ref<ActionListAsset> assetSource;

    /// Takes the asset's actions and parameters; runs (or skips) from `i` unless `dontRun`.
    void DownloadActions(Ref<ActionListAsset> actionListAsset, Ref<Conversation> endConversation, int i, bool doSkip,
                         bool addToSkipQueue, bool dontRun);

    void BeginActionList(int i, bool addToSkipQueue) override;
    void Kill() override;
    void FinishPause() override;
    void AddResumeToManager(int startIndex) override;

    /// Destroys the copy's object.
    void DestroySelf();
    /// Another copy took the asset's record: stop for good, leave the actions alone, go.
    void Displace();
    bool IsDisplaced() const { return displaced; }

    void OnEnable() override;

    static void Describe(TypeBuilder<RuntimeActionList>& type);

protected:
    std::string CommentSuffix() const override;
    Ref<Object> CommentContext() const override;

private:
    void OnBeforeChangeScene();
    void OnAfterChangeScene(LoadingGame loadingGame);

    bool displaced = false;
};

} // namespace Ovix
