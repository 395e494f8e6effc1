// The race drives the chosen catalogue car: the police car of a police chase started from the
// command line races with its catalogue ratings, which the summary reports, and is quick enough
// for the bot to run suspects down.

#include <gtest/gtest.h>


#include "content/cars/car_catalogue.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

TEST(CatalogueRace, ThePoliceCarRacesWithItsRatingsAndRunsSuspectsDown) {
    test::TempDir dir;
    const auto r = test::runProcess(test::gameBinary(), {"--headless", "--race", "--mode", "POLICE", "--bot", "--seconds",
                                                         "40", "--seed", "2", "--data-dir", dir.path, "--summary", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const CarTraits& police = catalogueCar(26)->traits;
    EXPECT_EQ(test::summaryNumber(r.out, "carId"), 26);
    EXPECT_EQ(test::summaryNumber(r.out, "speedRating"), police.baseSpeed);
    EXPECT_EQ(test::summaryNumber(r.out, "handlingRating"), police.baseHandling);
    EXPECT_EQ(test::summaryNumber(r.out, "brakingRating"), police.baseBraking);
    EXPECT_GE(test::summaryNumber(r.out, "suspectsNeutralised"), 1) << r.out;
    EXPECT_GT(test::summaryNumber(r.out, "topSpeed"), 128);  // faster than the second suspect can go
}

}  // namespace
}  // namespace cc
