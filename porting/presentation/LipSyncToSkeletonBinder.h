#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "porting/core/Vocabulary.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Engine
{
class LipSync;
class SkeletonAnimation;
} // namespace Engine

namespace Ovix
{
class Char;
}

namespace Kestrum
{

/// Moves a skeletal character's mouth with its speech: turns the lip-sync component's visemes into events named for
/// this character and swaps the "mouth" slot's attachment as they start and end. A line without recorded audio moves
/// the mouth with random loudness for as long as reading it would take.
class LipSyncToSkeletonBinder final : public Component
{
public:
    Ref<Engine::SkeletonAnimation> _skeletonAnimation;
    Ref<Engine::LipSync> _lipSyncComponent;
    /// Reading speed for lines without audio.
    float _textSyncWordsPerMinute = 150;
    /// At rest the mouth slot is emptied instead of showing "mouth/Rest".
    bool _clearMouthSlotOnRest = true;

    /// Rest, small, medium and large, by mouth shape index.
    static const std::array<std::string, 4> _mouthShapes;
    static constexpr const char* _mouthSlotName = "mouth";

    /// The object's name, "_LipSync_", the shape's attachment and the index in brackets.
    std::string GetEventName(int index) const;
    /// Whether the rest attachment can be found.
    bool IsMouthExist(int attachmentIndex) const;

    int MouthSlotIndex() const { return _mouthSlotIndex; }
    int CurrentAttachmentIndex() const { return _currentAttachmentIndex; }
    float TextSyncStopTime() const { return _textSyncStopTime; }
    const std::map<std::string, int>& EventNames() const { return _eventNames; }

    void OvixOnStartSpeech(Ref<Ovix::Char> speakingCharacter, const std::string& speechText, int lineID);
    void OvixOnStopSpeech(Ref<Ovix::Char> speakingCharacter);
    void OnAnimationStarting(Ref<Object> sender, const std::string& eventName);
    void OnAnimationEnding(Ref<Object> sender, const std::string& eventName);

    /// What the editor does when the component is reset: finds its partners and sets the lip-sync component up with
    /// one event viseme for each mouth shape.
    void Reset();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Describe(TypeBuilder<LipSyncToSkeletonBinder>& type);

private:
    void SetAttachment(int index);
    bool TryGetSlotAttachment(int attachmentIndex, int& slot,
                              const Engine::SkeletonData::AttachmentData*& attachment) const;
    void VisemeStateSet(int index);
    void VisemeStateClear(int index);
    void VisemeStateClearAll();
    bool VisemeStateCheck() const;
    void TextSyncStart(const std::string& text);
    void TextSyncStop();
    void TextSyncCheck();
    static float TextSyncExternalAnalysis();
    void SubscribePackage();
    void UnsubscribePackage();
    bool IsOwnSender(const Ref<Object>& sender) const;

    int _mouthSlotIndex = -1;
    int _currentAttachmentIndex = -1;
    float _textSyncStopTime = -1;
    std::map<std::string, int> _eventNames;
    std::vector<bool> _visemeState;
    Engine::Subscription packageStarting;
    Engine::Subscription packageEnding;
};

} // namespace Kestrum
