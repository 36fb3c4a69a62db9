/*
 * Gives a new track table entry its ID and describes its fields.
 */
#include "framework/audio/MusicStorage.h"

#include "engine/audio/AudioClip.h"

namespace Ovix
{

MusicStorage::MusicStorage(const std::vector<int>& idArray)
{
    // For 0, 1, 3 the ID steps to 1, then 2, and stays 2.
    for (const int id : idArray)
        if (id == ID)
            ++ID;
}

void MusicStorage::Describe(TypeBuilder<MusicStorage>& type)
{
    type.Field("ID", &MusicStorage::ID)
        .Field("audioClip", &MusicStorage::audioClip)
        .Field("relativeVolume", &MusicStorage::relativeVolume);
}

} // namespace Ovix
