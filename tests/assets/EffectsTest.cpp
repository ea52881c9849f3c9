/*
 * Decodes each effect in the list and checks that its file exists, that its length and peak level
 * stay within fixed bounds, and that it begins and ends near zero.
 */
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace AssetTests;

// The resource names the screens load (spellings are theirs).
const char* const kEffects[] = {
    "MessageRecieved",   "MessageSent", "Keyboard2",       "FancyMessageRecieved",
    "FancyOptionAppear", "ButtonClick", "ButtonClickBack", "fire",
};

TEST(SoundEffects, EveryEffectDecodesIsAudibleAndStartsAndEndsOnSilence)
{
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        std::filesystem::path file = ContentDir() / "Effects" / (std::string(name) + ".wav");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        DecodedAudio audio = Decode(file);
        // Has to come before the edge checks: with no frames, Frames() - 1 would wrap round to a
        // huge index.
        ASSERT_GT(audio.Frames(), 0u);
        double seconds = static_cast<double>(audio.Frames()) / audio.SampleRate;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 3.0) << "effects are one-shots";
        float peak = 0.0f;
        for (float v : audio.Samples) {
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 0.2f);
        EXPECT_LT(peak, 0.99f);
        for (int ch = 0; ch < audio.Channels; ++ch) {
            // A first or last sample far from zero is a sudden jump, heard as a click. Each
            // channel is checked separately.
            EXPECT_LT(std::abs(audio.At(0, ch)), 0.01f);
            EXPECT_LT(std::abs(audio.At(audio.Frames() - 1, ch)), 0.01f);
        }
    }
}

} // namespace
