/*
 * Checks that a material's setters change the named values it already has and ignore unknown
 * names.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(MaterialProperties, NamedColoursAndFloatsAreReadAndWrittenButNeverAddedBySetters)
{
    Material material;
    // Written straight into the maps, since the setters would not add these names.
    material.colors["_EmissionColor"] = Color::black;
    material.floats["_Glow"] = 0.25f;

    material.SetColor("_EmissionColor", Color::red);
    // This name is in neither map; it stands for the material's own colour field.
    material.SetColor("_Color", Color::grey);
    material.SetFloat("_Glow", 0.75f);
    material.SetColor("_Missing", Color::blue);
    material.SetFloat("_Missing", 3);

    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::red);
    EXPECT_EQ(material.color, Color::grey) << "\"_Color\" is the colour that tints the drawing";
    EXPECT_EQ(material.GetFloat("_Glow"), 0.75f);
    EXPECT_FALSE(material.HasProperty("_Missing"));
    // Unknown names read as white and 0, so a caller who must tell them apart asks HasProperty.
    EXPECT_EQ(material.GetColor("_Missing"), Color::white);
    EXPECT_EQ(material.GetFloat("_Missing"), 0);
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_TRUE(material.HasProperty("_Glow"));
}
