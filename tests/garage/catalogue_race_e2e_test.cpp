// The race drives the chosen catalogue car: the summary names the car and its ratings, and the
// police car the bot drives in a police chase is quick enough to run suspects down.

#include <gtest/gtest.h>

#include <regex>

#include "content/cars/car_catalogue.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

double number(const std::string& summary, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(summary, m, std::regex("\"" + key + "\": (-?[0-9.]+)"))) return -1;
    return std::stod(m[1]);
}

TEST(CatalogueRace, TheSummaryNamesTheCarAndTheRatingsItRacesWith) {
    for (int id : {1, 19, 39}) {
        test::TempDir dir;
        const auto r = test::runProcess(test::gameBinary(), {"--headless", "--race", "--car", std::to_string(id), "--frames",
                                                             "3", "--data-dir", dir.path, "--summary", "-"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const CarSpec& spec = catalogueCar(id)->spec;
        EXPECT_EQ(number(r.out, "carId"), id);
        EXPECT_EQ(number(r.out, "speedRating"), spec.baseSpeed);
        EXPECT_EQ(number(r.out, "handlingRating"), spec.baseHandling);
        EXPECT_EQ(number(r.out, "brakingRating"), spec.baseBraking);
        EXPECT_NE(r.out.find("\"suspectsNeutralised\": null"), std::string::npos);
    }
}

TEST(CatalogueRace, ThePoliceCarRunsSuspectsDown) {
    test::TempDir dir;
    const auto r = test::runProcess(test::gameBinary(), {"--headless", "--race", "--mode", "POLICE", "--bot", "--seconds",
                                                         "40", "--seed", "2", "--data-dir", dir.path, "--summary", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(number(r.out, "carId"), 26);
    EXPECT_GE(number(r.out, "suspectsNeutralised"), 1) << r.out;
    EXPECT_GT(number(r.out, "topSpeed"), 128);  // faster than the second suspect can go
}

}  // namespace
}  // namespace cc
