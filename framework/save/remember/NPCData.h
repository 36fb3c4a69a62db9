/*
 * A flat record of a character, made of plain numbers, flags and text, so that nothing in it
 * points at a live object. Other things in the scene are referred to by integer ID. The fields
 * that come with the base, the constant ID and the save-prevented flag, are described first,
 * followed by the members in the order of their declaration.
 */
#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// A non-player character: its hotspot, placement, and the state that the character itself records.
struct NPCData : RememberData
{
    bool isOn = false;
    // The nine floats from here to ScaleZ bear the names that RecordedPose uses in WriteTo and Of.
    // Renaming one stops those templates from compiling for this record.
    float LocX = 0;
    float LocY = 0;
    float LocZ = 0;
    // Euler angles in degrees when they come from a RecordedPose. There is no fourth component,
    // unlike in MoveableData.
    float RotX = 0;
    float RotY = 0;
    float RotZ = 0;
    // A new record has scale 0 while a new RecordedPose has scale 1, so a record with its
    // placement left unfilled describes an object shrunk to nothing.
    float ScaleX = 0;
    float ScaleY = 0;
    float ScaleZ = 0;
    std::string idleAnim;
    std::string walkAnim;
    std::string talkAnim;
    std::string runAnim;
    std::string walkSound;
    std::string runSound;
    std::string portraitGraphic;
    float walkSpeed = 0;
    float runSpeed = 0;
    // Three locks follow, each declared just ahead of what it goes with: direction, scale, then
    // sorting with its order and layer. A lock and its value are separate fields, so a value can
    // be present while its lock is off.
    bool lockDirection = false;
    std::string spriteDirection;
    bool lockScale = false;
    float spriteScale = 0;
    bool lockSorting = false;
    int sortingOrder = 0;
    std::string sortingLayer;
    // This ID and its two nodes have counterparts in lastPathID, lastTargetNode and lastPrevNode,
    // so the record has room for two paths at once. Keep the two groups alike when changing
    // either.
    int pathID = 0;
    int targetNode = 0;
    int prevNode = 0;
    std::string pathData;
    bool isRunning = false;
    bool pathAffectY = false;
    int lastPathID = 0;
    int lastTargetNode = 0;
    int lastPrevNode = 0;
    // An ID and not a reference, because a reference would mean nothing in a later run of the
    // game.
    int followTargetID = 0;
    bool followTargetIsPlayer = false;
    float followFrequency = 0;
    float followDistance = 0;
    float followDistanceMax = 0;
    bool followFaceWhenIdle = false;
    bool followRandomDirection = false;
    bool inCustomCharState = false;
    bool isHeadTurning = false;
    // The target is held both as an ID and as three coordinates, and the record keeps them
    // independently of one another.
    int headTargetID = 0;
    float headTargetX = 0;
    float headTargetY = 0;
    float headTargetZ = 0;
    bool followSortingMap = false;
    int customSortingMapID = 0;
    std::string speechLabel;
    int displayLineID = 0;
    std::string leftHandIKState;
    std::string rightHandIKState;
    std::string spriteDirectionData;

    static void Describe(TypeBuilder<NPCData>& type)
    {
        // Every member above appears here under its own name. A new one has to be added in both
        // places, as nothing ties the two lists together.
        type.Base<RememberData>()
            .Field("isOn", &NPCData::isOn)
            .Field("LocX", &NPCData::LocX)
            .Field("LocY", &NPCData::LocY)
            .Field("LocZ", &NPCData::LocZ)
            .Field("RotX", &NPCData::RotX)
            .Field("RotY", &NPCData::RotY)
            .Field("RotZ", &NPCData::RotZ)
            .Field("ScaleX", &NPCData::ScaleX)
            .Field("ScaleY", &NPCData::ScaleY)
            .Field("ScaleZ", &NPCData::ScaleZ)
            .Field("idleAnim", &NPCData::idleAnim)
            .Field("walkAnim", &NPCData::walkAnim)
            .Field("talkAnim", &NPCData::talkAnim)
            .Field("runAnim", &NPCData::runAnim)
            .Field("walkSound", &NPCData::walkSound)
            .Field("runSound", &NPCData::runSound)
            .Field("portraitGraphic", &NPCData::portraitGraphic)
            .Field("walkSpeed", &NPCData::walkSpeed)
            .Field("runSpeed", &NPCData::runSpeed)
            .Field("lockDirection", &NPCData::lockDirection)
            .Field("spriteDirection", &NPCData::spriteDirection)
            .Field("lockScale", &NPCData::lockScale)
            .Field("spriteScale", &NPCData::spriteScale)
            .Field("lockSorting", &NPCData::lockSorting)
            .Field("sortingOrder", &NPCData::sortingOrder)
            .Field("sortingLayer", &NPCData::sortingLayer)
            .Field("pathID", &NPCData::pathID)
            .Field("targetNode", &NPCData::targetNode)
            .Field("prevNode", &NPCData::prevNode)
            .Field("pathData", &NPCData::pathData)
            .Field("isRunning", &NPCData::isRunning)
            .Field("pathAffectY", &NPCData::pathAffectY)
            .Field("lastPathID", &NPCData::lastPathID)
            .Field("lastTargetNode", &NPCData::lastTargetNode)
            .Field("lastPrevNode", &NPCData::lastPrevNode)
            .Field("followTargetID", &NPCData::followTargetID)
            .Field("followTargetIsPlayer", &NPCData::followTargetIsPlayer)
            .Field("followFrequency", &NPCData::followFrequency)
            .Field("followDistance", &NPCData::followDistance)
            .Field("followDistanceMax", &NPCData::followDistanceMax)
            .Field("followFaceWhenIdle", &NPCData::followFaceWhenIdle)
            .Field("followRandomDirection", &NPCData::followRandomDirection)
            .Field("inCustomCharState", &NPCData::inCustomCharState)
            .Field("isHeadTurning", &NPCData::isHeadTurning)
            .Field("headTargetID", &NPCData::headTargetID)
            .Field("headTargetX", &NPCData::headTargetX)
            .Field("headTargetY", &NPCData::headTargetY)
            .Field("headTargetZ", &NPCData::headTargetZ)
            .Field("followSortingMap", &NPCData::followSortingMap)
            .Field("customSortingMapID", &NPCData::customSortingMapID)
            .Field("speechLabel", &NPCData::speechLabel)
            .Field("displayLineID", &NPCData::displayLineID)
            .Field("leftHandIKState", &NPCData::leftHandIKState)
            .Field("rightHandIKState", &NPCData::rightHandIKState)
            .Field("spriteDirectionData", &NPCData::spriteDirectionData);
    }
};

} // namespace Ovix
