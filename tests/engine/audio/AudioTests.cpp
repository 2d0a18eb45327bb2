/*
 * Tests how sounds start, overlap and end by running engine frames and watching
 * AudioSource::isPlaying and the number of voices in AudioSystem. A source or the system itself
 * starts voices, which the system moves on as frames pass. Most tests add the system in Null mode;
 * the AudioDevice ones take the system the engine provides, to check that a device opens late and
 * that sound keeps its timing when none can be opened.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace engine;

namespace {
struct AudioTest : ::testing::Test {
    Engine engine;
    // Declared ahead of the turret and its source, so the Null system is in place before the first
    // source exists.
    AudioSystem& audio = engine.AddSystem<AudioSystem>(AudioSystem::Mode::Null);
    GameObject& turret = GameObject::Create("Turret");
    AudioSource& source = turret.AddComponent<AudioSource>();

    // Frames of 1/60 s until the source falls silent (at most ten seconds).
    int FramesUntilSilent() {
        // The limit of 600 frames keeps a sound that never ends from hanging the test.
        int frames = 0;
        while (source.isPlaying() && frames < 600) {
            engine.RunFrames(1);
            ++frames;
        }
        return frames;
    }
};
} // namespace

TEST(AudioClip, SynthesisedClipsAreShortBoundedAndShared) {
    for (auto clip : {AudioClip::Shot(), AudioClip::Explosion(), AudioClip::Launch(), AudioClip::Click(),
                      AudioClip::Swish(), AudioClip::Hiss()}) {
        SCOPED_TRACE(clip->name());
        EXPECT_GT(clip->length(), 0.01f);
        EXPECT_LT(clip->length(), 2.0f);
        float peak = 0;
        for (float s : clip->samples()) {
            // Needed before the peak is taken: std::max(peak, NaN) returns peak, so a NaN sample
            // would go unnoticed.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.05f) << "audible";
        EXPECT_LE(peak, 1.0f);
    }
    // Asking twice gives the same clip object, not two clips with equal samples.
    EXPECT_EQ(AudioClip::Shot(), AudioClip::Shot());
}

TEST_F(AudioTest, OneShotsOverlapAndEachEndsWithItsClip) {
    source.PlayOneShot(AudioClip::Shot());
    engine.RunSeconds(0.1f);
    source.PlayOneShot(AudioClip::Shot());
    EXPECT_EQ(audio.voiceCount(), 2);
    // At 0.3 s the first shot has ended at 0.25 s, while the second, started at 0.1 s, plays until
    // 0.35 s.
    engine.RunSeconds(0.2f);
    EXPECT_EQ(audio.voiceCount(), 1) << "the first shot (0.25 s) has ended";
    EXPECT_TRUE(source.isPlaying());
    engine.RunSeconds(0.1f);
    EXPECT_EQ(audio.voiceCount(), 0);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ASoundOfNoObjectPlaysToItsEndWhateverHappensToTheSources) {
    // Started on the system rather than on a source, so destroying the turret must not cut it off.
    audio.PlayOneShot(AudioClip::Click(), 0.5f);
    EXPECT_TRUE(audio.IsPlaying(*AudioClip::Click()));
    engine::Destroy(turret);
    engine.RunFrames(1);
    EXPECT_TRUE(audio.IsPlaying(*AudioClip::Click())) << "the click (30 ms) outlives one frame's destroys";
    engine.RunSeconds(0.05f);
    EXPECT_FALSE(audio.IsPlaying(*AudioClip::Click()));
    EXPECT_EQ(audio.voiceCount(), 0);
}

TEST_F(AudioTest, PlayRestartsTheSourcesOwnClipAndLoopsUntilStopped) {
    source.clip = AudioClip::Launch();
    source.Play();
    engine.RunSeconds(0.5f);
    // Play replaces the source's own voice, so the count stays at 1, where a second PlayOneShot
    // would add another.
    source.Play();
    EXPECT_EQ(audio.voiceCount(), 1);
    // Set while the clip is already playing. The 3 s that follow are longer than the clip, so it
    // must have wrapped round to be heard still.
    source.loop = true;
    engine.RunSeconds(3.0f);
    EXPECT_TRUE(source.isPlaying());
    source.PlayOneShot(AudioClip::Click());
    // Stop ends the looping clip and the one-shot of this source together.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.voiceCount(), 0);
}

TEST_F(AudioTest, PitchChangesHowLongAClipPlays) {
    source.clip = AudioClip::Explosion(); // 1.4 s
    source.Play();
    const int normal = FramesUntilSilent();
    source.pitch = 2;
    source.Play();
    const int doubled = FramesUntilSilent();
    source.pitch = 0.5f;
    source.Play();
    const int halved = FramesUntilSilent();
    // 1.4 s at 60 frames a second is 84 frames. Playing time is length divided by pitch, so pitch
    // 2 gives about 42 frames and pitch 0.5 about 168. One frame of slack allows for rounding.
    EXPECT_NEAR(normal, 84, 1);
    EXPECT_NEAR(doubled, normal / 2, 1);
    EXPECT_NEAR(halved, normal * 2, 1);
}

TEST_F(AudioTest, AudioIsNotPausedByTheTimeScale) {
    source.PlayOneShot(AudioClip::Shot());
    Time::SetTimeScale(0);
    // The 0.25 s shot ends within 0.3 s of real frames although scaled time stands still.
    engine.RunSeconds(0.3f);
    Time::SetTimeScale(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ADetachedSourcePlaysOnAfterItsOldParentGoesUntilItsOwnObjectGoes) {
    auto& rocket = GameObject::Create("Rocket");
    auto& trail = GameObject::Create("Trail", &rocket.transform());
    auto& sound = trail.AddComponent<AudioSource>();
    sound.clip = AudioClip::Launch();
    sound.loop = true;
    sound.Play();
    // Detached before the rocket is destroyed; as its child, the trail would be destroyed with it.
    trail.transform().SetParent(nullptr);
    Destroy(rocket);
    engine.RunSeconds(1.0f);
    EXPECT_TRUE(sound.isPlaying());
    // A Ref turns false once its component is gone, whereas the plain reference sound may not be
    // used after the destroy.
    Ref<AudioSource> ref = &sound;
    Destroy(trail);
    engine.RunFrames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(audio.voiceCount(), 0);
}

TEST_F(AudioTest, ADisabledSourceFallsSilent) {
    source.clip = AudioClip::Launch();
    source.Play();
    source.SetEnabled(false);
    // isPlaying is false at once, without a frame; the voice count is checked after the next
    // frame.
    EXPECT_FALSE(source.isPlaying());
    engine.RunFrames(1);
    EXPECT_EQ(audio.voiceCount(), 0);
}

TEST_F(AudioTest, RapidFireIsCappedAndAMissingClipIsLogged) {
    LogCapture log;
    // Goes 20 past the limit within one frame, so no voice has had time to end by itself.
    for (int i = 0; i < AudioSystem::maxVoices + 20; ++i)
        source.PlayOneShot(AudioClip::Explosion());
    EXPECT_EQ(audio.voiceCount(), AudioSystem::maxVoices);
    source.clip = nullptr;
    source.Play();
    EXPECT_TRUE(log.Contains("Audio source on 'Turret' has no clip to play"));
}

TEST(AudioDevice, OpensLazilyOnTheDummyDriverAndVoicesEnd) {
    Engine engine;
    auto& go = GameObject::Create("Speaker");
    auto& source = go.AddComponent<AudioSource>();
    auto* audio = AudioSystem::Current();
    ASSERT_NE(audio, nullptr);
    // Having the system does not open the device; it is open after sounds have been started and a
    // frame has run.
    EXPECT_FALSE(audio->deviceOpen());
    source.PlayOneShot(AudioClip::Click());
    source.PlayOneShot(AudioClip::Shot());
    engine.RunFrames(1);
    EXPECT_TRUE(audio->deviceOpen());
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioDevice, WithoutADeviceVoicesStillAdvanceAndTheFailureIsLogged) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may make the pointer from getenv invalid.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner block destroys the engine and the log capture before the environment variable
        // is put back.
        LogCapture log;
        Engine engine;
        auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
        source.PlayOneShot(AudioClip::Shot());
        engine.RunFrames(1);
        EXPECT_FALSE(AudioSystem::Existing()->deviceOpen());
        // SDL words the reason; the start of the line is ours.
        auto ours = [](const std::string& l) {
            return l.starts_with("Audio unavailable, playing silently: ");
        };
        // The failure is logged exactly once, not for each attempt to play.
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(), ours), 1);
        // Longer than the 0.25 s shot, so the voice has to end by frame time with no device to
        // consume its samples.
        engine.RunSeconds(0.5f);
        EXPECT_FALSE(source.isPlaying());
    }
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}
