#pragma once

// Shared helpers of the asset tests: where the committed assets are, decoding an
// audio file, and reading the audio tables.

#include "story/utility/Csv.h"
#include "story/utility/CsvSlice.h"

#include <sndfile.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace AssetTests {

inline std::filesystem::path ContentDir() { return std::filesystem::path(OSSEL_SOURCE_DIR) / "content"; }

// A decoded audio file: interleaved float samples.
struct DecodedAudio {
    int SampleRate = 0;
    int Channels = 0;
    std::vector<float> Samples;

    size_t Frames() const { return Channels > 0 ? Samples.size() / Channels : 0; }
    float At(size_t frame, int channel) const { return Samples[frame * Channels + channel]; }
};

// Decodes a whole file with libsndfile; throws std::runtime_error when it cannot.
inline DecodedAudio Decode(const std::filesystem::path& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.string().c_str(), SFM_READ, &info);
    if (file == nullptr) {
        throw std::runtime_error("cannot decode " + path.string() + ": " + sf_strerror(nullptr));
    }
    DecodedAudio audio;
    audio.SampleRate = info.samplerate;
    audio.Channels = info.channels;
    audio.Samples.resize(static_cast<size_t>(info.frames) * info.channels);
    sf_count_t read = sf_readf_float(file, audio.Samples.data(), info.frames);
    sf_close(file);
    audio.Samples.resize(static_cast<size_t>(read) * info.channels);
    return audio;
}

// Reads one of the audio tables with the story engine's CSV reader.
inline Corvel::Utility::CsvSlice ReadTable(const std::filesystem::path& path, int columns)
{
    Corvel::Utility::CsvPtr table;
    std::string error;
    if (!Corvel::Utility::Csv::TryReadFromFile(path, columns, table, &error)) {
        throw std::runtime_error("cannot read " + path.string() + ": " + error);
    }
    return table->Slice();
}

// One row of the music table as written: track id (empty on continuation rows),
// track name, section id, start and end.
struct SectionRow {
    std::string TrackId;
    std::string TrackName;
    std::string Section;
    double Start = 0;
    double End = 0;
};

// A track of the music table with its sections in order.
struct TrackLayout {
    std::string Id;
    std::string Name;
    std::vector<SectionRow> Sections;
};

// Groups the rows of Config.csv by track, as the sound table does.
inline std::vector<TrackLayout> ReadTrackLayouts()
{
    Corvel::Utility::CsvSlice csv = ReadTable(ContentDir() / "Audio" / "Config.csv", 5);
    std::vector<TrackLayout> tracks;
    for (int row = 0; row < csv.NRow(); ++row) {
        SectionRow s{csv.Get(row, 0), csv.Get(row, 1), csv.Get(row, 2), std::stod(csv.Get(row, 3)),
                     std::stod(csv.Get(row, 4))};
        if (!s.TrackId.empty() || tracks.empty()) {
            tracks.push_back(TrackLayout{s.TrackId, s.TrackName, {}});
        }
        tracks.back().Sections.push_back(s);
    }
    return tracks;
}

} // namespace AssetTests
