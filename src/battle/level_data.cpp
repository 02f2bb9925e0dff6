/*
 * Turns the campaign and chapter JSON into plain structs, failing at the first entry that breaks a
 * rule. A chapter is read from the top down: each level reads its waves, and each wave its enemy
 * names. Reading the campaign only collects the chapter names in order; it loads none of the
 * chapters.
 */
#include "battle/level_data.h"

#include "platform/assets/json_reader.h"
#include "platform/assets/resource_name.h"

namespace dh {
namespace {

WaveData ReadWave(const JsonReader& json) {
    json.OnlyFields({"enemies"});
    WaveData wave;
    // Kept in the struct because the reader is not, so a later message can still name the place.
    wave.path = json.Path();
    const JsonArray enemies = json.Array("enemies");
    // Waves end when their last enemy falls; one with none would hold its battle for good.
    if (enemies.Empty()) enemies.Reader().FailHere("expected at least 1 enemy kind name (found none)");
    for (JsonReader kind : enemies) {
        std::string name = kind.AsString();
        if (name.empty()) kind.FailHere("expected an enemy kind name (found \"\")");
        // Repeated names are kept: two "Grunt" entries mean two enemies.
        wave.enemies.push_back(std::move(name));
    }
    return wave;
}

LevelData ReadLevel(const JsonReader& json) {
    json.OnlyFields({"name", "arena", "waves"});
    LevelData level;
    level.path = json.Path();
    level.name = json.String("name");
    level.arena = json.ResourceName("arena");
    // No emptiness check here, unlike the other lists: a level without waves is legal.
    for (JsonReader wave : json.Array("waves")) level.waves.push_back(ReadWave(wave));
    return level;
}

}  // namespace

ChapterData ChapterData::FromJson(const JsonReader& json) {
    json.OnlyFields({"chapter", "levels"});
    ChapterData chapter;
    chapter.file = json.File();
    chapter.chapter = json.String("chapter");
    JsonArray levels = json.Array("levels");
    if (levels.Empty()) levels.Reader().FailHere("expected at least 1 level (found none)");
    for (JsonReader level : levels) chapter.levels.push_back(ReadLevel(level));
    return chapter;
}

CampaignData CampaignData::FromJson(const JsonReader& json) {
    json.OnlyFields({"chapters"});
    CampaignData campaign;
    JsonArray chapters = json.Array("chapters");
    if (chapters.Empty()) chapters.Reader().FailHere("expected at least 1 chapter (found none)");
    for (JsonReader chapter : chapters) {
        std::string name = chapter.AsString();
        // Checked here so that a bad name is reported at its place in the campaign, not later when
        // the chapter is loaded.
        if (!IsValidResourceName(name))
            chapter.FailHere("expected " + std::string(kResourceNameRule) + " (found \"" + name + "\")");
        campaign.chapters.push_back(std::move(name));
    }
    return campaign;
}

}  // namespace dh
