#pragma once
// The JSON object that --summary writes: what ran, what the player achieved, how fast it ran.
// A key whose feature the game does not have yet is null.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cc {

class World;

struct RunSummary {
    std::string scene;
    std::optional<std::string> mode, level;
    std::optional<bool> twoWay;
    std::optional<double> score, distance, topSpeed;
    std::optional<int64_t> closeOvertakes, maxCombo, crashes, cashEarned, totalMoney, trafficSpawned;
    std::optional<bool> gameOver;
    int64_t frames = 0, physicsSteps = 0;
    double gameSeconds = 0, wallSeconds = 0;
    std::optional<double> frameMsMedian, frameMsP99;
    std::optional<double> fps;  // frames presented per wall second (null headless: nothing is shown)
    // Further keys in the order added, each value already JSON.
    std::vector<std::pair<std::string, std::string>> extra;

    std::string toJson() const;
};

// Fills the engine's part of the summary from the world.
void fillEngineSummary(const World& world, RunSummary& s);
// Fills distance, close overtakes, crashes, top speed and traffic spawned when a race ran.
class RaceRunStats;
void fillRaceSummary(const RaceRunStats& stats, RunSummary& s);

std::string jsonString(const std::string& s);  // quoted and escaped
std::string jsonNumber(double v);              // shortest text that reads back as the same float

}  // namespace cc
