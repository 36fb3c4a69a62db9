#pragma once

#include "engine/render/FontFace.h"

namespace Engine
{

/// A TrueType or OpenType font file, opened at each size that is asked for. DejaVu Sans is the default.
class Font : public Asset
{
public:
    /// Greater sizes are drawn at this one.
    static constexpr int greatestSize = 512;

    Font() = default;
    /// A font from bytes that are no content; `name` is for messages.
    Font(std::string bytes, std::string name);
    ~Font() override;

    /// Null, after one error, when the file cannot be read as a font.
    FontFace* Face(int pixelSize, FontStyle style = FontStyle::Normal);

    /// The font that text uses when it names none; absent, after one error, when the system lacks it.
    static Ref<Font> Default();
    /// The face of `font`, or of the default font when it is absent or broken; null when neither can be had.
    static FontFace* FaceOf(Ref<Font> font, int pixelSize);

    static void Describe(TypeBuilder<Font>& type);

private:
    static std::unique_ptr<Object> Import(const std::string& path);

    bool ReadBytes();

    /// Kept, since the faces read from it as they draw.
    std::string bytes;
    bool fromFile = false;
    bool broken = false;
    std::vector<std::unique_ptr<FontFace>> faces;
};

} // namespace Engine
