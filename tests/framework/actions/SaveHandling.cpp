/*
 * Runs the save action from lists written as JSON and checks whether the list goes on after a save
 * or load that succeeds, is refused or fails. The comment action behind it is the witness: its
 * message appears only if the list got that far.
 */
#include "tests/support/GameTest.h"

#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"

namespace Ovix
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using SaveHandling = GameTest;

TEST_F(SaveHandling, TheListGoesOnOnceTheSaveSystemAnswers_WhetherTheSaveWasWrittenOrRefused)
{
    Start();
    RunList(R"([{"type": "ActionSaveHandle", "saveHandling": "OverwriteExistingSave", "selectSaveType": "SetSaveID",
                 "saveIndex": 3},
                {"type": "ActionComment", "commentText": "After the save"}])");
    // The list waits for the save system's answer, so it needs some frames before the message can
    // be expected.
    RunFrames(3);
    EXPECT_TRUE(SaveSystem::DoesSaveExist(3));
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("After the save")));

    RunList(R"([{"type": "ActionSaveHandle", "saveHandling": "OverwriteExistingSave", "selectSaveType": "SetSaveID",
                 "saveIndex": 60},
                {"type": "ActionComment", "commentText": "After the refusal"}])",
            "Second");
    RunFrames(3);
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Cannot save - slot ID 60 is outside the slots 0 to 49.")));
    // A refused save leaves a warning but does not hold or end the list.
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("After the refusal")));
}

TEST_F(SaveHandling, ALoadOfAnEmptySlotFailsAndEndsTheList_AndAMissingSlotVariableSavesNothing)
{
    Start();
    RunList(R"([{"type": "ActionSaveHandle", "saveHandling": "LoadGame", "selectSaveType": "SetSaveID",
                 "saveIndex": 5},
                {"type": "ActionComment", "commentText": "Loaded"}])");
    RunFrames(3);
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Could not load game: file with ID 5 does not exist.")));
    // Unlike a refused save, a failed load ends the list, so the comment behind it is not reached.
    EXPECT_THAT(TakeInfos(), Not(Contains(HasSubstr("Loaded"))));

    RunList(R"([{"type": "ActionSaveHandle", "saveHandling": "OverwriteExistingSave",
                 "selectSaveType": "SlotIndexFromVariable", "slotVarID": 9},
                {"type": "ActionComment", "commentText": "Went on"}])",
            "Second");
    RunFrames(3);
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Could not get save slot index - no variable found.")));
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Went on")));
    // Neither the failed load nor the save without a slot has written a file.
    EXPECT_EQ(VaraZirizev::GetSaveSystem()->GetNumSaves(true), 0);
}

} // namespace
} // namespace Ovix
