#pragma once

#include "porting/actions/LipSyncEyesAction.h"

namespace Kestrum
{

/// Switches the head, eye, blink and tracking parts of a character's eyes on or off, each whose set flag is on.
class Eyes_EnableAll : public LipSyncEyesAction
{
public:
    bool setHead = false;
    bool enableHead = false;
    bool setEye = false;
    bool enableEye = false;
    bool setBlink = false;
    bool enableBlink = false;
    bool setTrack = false;
    bool enableTrack = false;

    Eyes_EnableAll();

    static void Describe(TypeBuilder<Eyes_EnableAll>& type);

protected:
    void Apply(Engine::EyesController& controller) override;
};

} // namespace Kestrum
