// The input-script format: every event kind, header lines, refused lines with their numbers, and
// text written by the writer reading back as the same script.

#include <gtest/gtest.h>

#include "support/case_names.h"
#include "tools/script/input_script.h"
#include "tools/script/script_text.h"

namespace cc {
namespace {

using From = ScriptCoord::From;

// Checks parseInputScript and formatInputScript from both ends: tables pair script text with the
// events or the error it must give, then one filled script is written, parsed and written again.
// The expected events are built by hand with small helpers that all start from ev and a default
// ScriptEvent, so a field that a helper leaves alone is expected to keep its default. Each table
// row runs as a test of its own, named after the row. The last test leaves scripts aside and
// checks the base64 functions directly.
ScriptEvent ev(int64_t frame, ScriptAction a) {
    ScriptEvent e;
    e.frame = frame;
    e.action = a;
    return e;
}
// Takes its arguments in the order of a script line after the frame: action, finger, x, y. Each
// coordinate is an edge or the centre plus an offset, not a pixel position.
ScriptEvent touch(int64_t frame, ScriptAction a, int finger, ScriptCoord x, ScriptCoord y) {
    ScriptEvent e = ev(frame, a);
    e.finger = finger;
    e.x = x;
    e.y = y;
    return e;
}
ScriptEvent key(int64_t frame, ScriptAction a, Key k) {
    ScriptEvent e = ev(frame, a);
    e.key = k;
    return e;
}
// A tilt, an axis position or a frame time sits in slot 0; only accel fills all three. Slots not
// given are set to 0, so "4 tilt -12.5" is expected as {-12.5, 0, 0}.
ScriptEvent value(int64_t frame, ScriptAction a, double v0, double v1 = 0, double v2 = 0) {
    ScriptEvent e = ev(frame, a);
    e.values[0] = v0;
    e.values[1] = v1;
    e.values[2] = v2;
    return e;
}
ScriptEvent axis(int64_t frame, ScriptAxis which, double v) {
    ScriptEvent e = value(frame, ScriptAction::Axis, v);
    e.axis = which;
    return e;
}

// The text may hold several lines, and events is the complete list they must give, in order. gtest
// takes the name as part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores.
struct EventCase {
    const char* name;
    const char* text;
    std::vector<ScriptEvent> events;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of EventCase;
// without it a failing row would be printed some other way than by its name.
void PrintTo(const EventCase& c, std::ostream* os) { test::printCase(os, "case", c.name); }

class EventKinds : public testing::TestWithParam<EventCase> {};

TEST_P(EventKinds, ParseToTheirEvents) {
    const ScriptParseResult r = parseInputScript(GetParam().text);
    // Stops here on a refused script, with the parser's message, rather than going on to compare
    // events.
    ASSERT_TRUE(r.ok()) << r.error;
    // Compares whole vectors: a surplus event or a different order within one frame fails as well
    // as a wrong field.
    EXPECT_EQ(r.script.events, GetParam().events);
}

// A bare number in a script is an offset from the centre, so the words "0" and "-60" become these
// two values on either axis.
const ScriptCoord c0{From::Centre, 0}, cm60{From::Centre, -60};
// Events come out in frame order, not line order: "10 tap 0 -60" then "10 key down up" gives the
// touch down and the key at 10, then the touch up at 11. Edge offsets are kept as inward
// distances, so right-55 and left+10 become 55 and 10. The words gas and brake are other names for
// the Up and Down keys. After a line at 10, "+5" means 15, and "+0" on the next line stays at 15.
INSTANTIATE_TEST_SUITE_P(
    Format, EventKinds,
    testing::Values(
        EventCase{"TouchDown", "30 touch down 0 0 -60", {touch(30, ScriptAction::TouchDown, 0, c0, cm60)}},
        EventCase{"TouchMoveWithFractions", "31 touch move 2 12.5 -0.25",
                  {touch(31, ScriptAction::TouchMove, 2, {From::Centre, 12.5}, {From::Centre, -0.25})}},
        EventCase{"TouchUp", "32 touch up 9 1 2", {touch(32, ScriptAction::TouchUp, 9, {From::Centre, 1}, {From::Centre, 2})}},
        EventCase{"TouchCancel", "33 touch cancel 1 0 0", {touch(33, ScriptAction::TouchCancel, 1, c0, c0)}},
        EventCase{"EdgesMeasureInwards", "5 touch down 0 right-55 top-50\n5 touch down 1 left+10 bottom+20",
                  {touch(5, ScriptAction::TouchDown, 0, {From::Right, 55}, {From::Top, 50}),
                   touch(5, ScriptAction::TouchDown, 1, {From::Left, 10}, {From::Bottom, 20})}},
        EventCase{"BareEdge", "5 touch down 0 left bottom", {touch(5, ScriptAction::TouchDown, 0, {From::Left, 0}, {From::Bottom, 0})}},
        EventCase{"TapIsDownThenUpNextFrame", "10 tap 0 -60\n10 key down up",
                  {touch(10, ScriptAction::TouchDown, 0, c0, cm60), key(10, ScriptAction::KeyDown, Key::Up),
                   touch(11, ScriptAction::TouchUp, 0, c0, cm60)}},
        EventCase{"TapWithFinger", "10 tap 3 0 -60",
                  {touch(10, ScriptAction::TouchDown, 3, c0, cm60), touch(11, ScriptAction::TouchUp, 3, c0, cm60)}},
        EventCase{"Keys", "1 key down left\n2 key up tilt_right\n3 key down gas\n3 key down brake",
                  {key(1, ScriptAction::KeyDown, Key::Left), key(2, ScriptAction::KeyUp, Key::TiltRight),
                   key(3, ScriptAction::KeyDown, Key::Up), key(3, ScriptAction::KeyDown, Key::Down)}},
        EventCase{"BackIsAPressWithinTheFrame", "7 back",
                  {key(7, ScriptAction::KeyDown, Key::Back), key(7, ScriptAction::KeyUp, Key::Back)}},
        EventCase{"ControllerButtonsAreTheirKeys", "8 button down a\n9 button up start\n9 button down dpad_left",
                  {key(8, ScriptAction::KeyDown, Key::Confirm), key(9, ScriptAction::KeyUp, Key::Pause),
                   key(9, ScriptAction::KeyDown, Key::Left)}},
        EventCase{"Tilt", "4 tilt -12.5", {value(4, ScriptAction::Tilt, -12.5)}},
        EventCase{"Accel", "4 accel 0.25 -0.5 -0.75", {value(4, ScriptAction::Accel, 0.25, -0.5, -0.75)}},
        EventCase{"Axes", "6 axis steer -1\n6 axis gas 0.5\n6 axis brake 1",
                  {axis(6, ScriptAxis::Steer, -1), axis(6, ScriptAxis::Gas, 0.5), axis(6, ScriptAxis::Brake, 1)}},
        EventCase{"BackgroundResumeEnd", "100 background\n160 resume\n200 end",
                  {ev(100, ScriptAction::Background), ev(160, ScriptAction::Resume), ev(200, ScriptAction::End)}},
        EventCase{"FrameTime", "3 dt 0.0171", {value(3, ScriptAction::FrameTime, 0.0171)}},
        EventCase{"RelativeFramesCountFromTheLineBefore", "10 back\n+5 end\n+0 resume",
                  {key(10, ScriptAction::KeyDown, Key::Back), key(10, ScriptAction::KeyUp, Key::Back),
                   ev(15, ScriptAction::End), ev(15, ScriptAction::Resume)}},
        EventCase{"CommentsBlanksAndWindowsLineEnds", "# a script\r\n\r\n   \n12 end   # the end\r\n",
                  {ev(12, ScriptAction::End)}}),
    [](const testing::TestParamInfo<EventCase>& i) { return std::string(i.param.name); });

struct ErrorCase {
    const char* name;
    const char* text;
    const char* error;  // the start of the message
};
void PrintTo(const ErrorCase& c, std::ostream* os) { test::printCase(os, "case", c.name); }

class RefusedScripts : public testing::TestWithParam<ErrorCase> {};

TEST_P(RefusedScripts, NameTheLine) {
    const ScriptParseResult r = parseInputScript(GetParam().text);
    ASSERT_FALSE(r.ok());
    // Only the beginning is compared, so a message may go on with more detail. substr stops at the
    // end of a shorter message, which then simply fails to match.
    EXPECT_EQ(r.error.substr(0, std::string(GetParam().error).size()), GetParam().error) << r.error;
    // A refusal hands back no events at all, even when earlier lines were good: in UnknownEvent "1
    // end" parses, yet the list must be empty.
    EXPECT_TRUE(r.script.events.empty());
}

// Several rows sit beside a form the parser accepts. Gas refuses -0.5 although steer takes -1, and
// frames start at 1, so 0 is no frame number. One \r before the line end is dropped as part of a
// Windows line end; in "1.0\r\r\n" the other stays in the version and makes it unprintable. An
// unknown word is quoted with its control bytes escaped, so the message itself stays printable.
INSTANTIATE_TEST_SUITE_P(
    Format, RefusedScripts,
    testing::Values(ErrorCase{"UnknownEvent", "1 end\n2 jump", "line 2: unknown event \"jump\""},
                    ErrorCase{"NoFrame", "# x\ntouch down 0 0 0", "line 2: expected a frame number"},
                    ErrorCase{"FrameZero", "0 end", "line 1: expected a frame number"},
                    ErrorCase{"FramesGoBack", "10 end\n\n9 end", "line 3: frame 9 comes before frame 10"},
                    ErrorCase{"EventMissing", "5", "line 1: an event is missing"},
                    ErrorCase{"TooFewWords", "5 touch down 0 1", "line 1: too few words"},
                    ErrorCase{"TooManyWords", "5 background now", "line 1: too many words"},
                    ErrorCase{"BadNumber", "5 touch down 0 1x 2", "line 1: x must be a number"},
                    ErrorCase{"EdgeOnTheWrongAxis", "5 touch down 0 top-5 0", "line 1: x cannot be measured from the top edge"},
                    ErrorCase{"EdgeWithoutSign", "5 tap left5 0", "line 1: expected left+N"},
                    ErrorCase{"FingerOutOfRange", "5 touch up 10 0 0", "line 1: the finger must be 0 to 9"},
                    ErrorCase{"UnknownKey", "5 key down space", "line 1: unknown key \"space\""},
                    ErrorCase{"UnknownButton", "5 button down x", "line 1: unknown button \"x\""},
                    ErrorCase{"NeitherDownNorUp", "5 key press left", "line 1: expected down or up"},
                    ErrorCase{"TiltTooFar", "5 tilt 95", "line 1: the tilt must be between"},
                    ErrorCase{"AxisOutOfRange", "5 axis gas -0.5", "line 1: axis gas must be between 0 and 1"},
                    ErrorCase{"NotANumberTilt", "5 tilt nan", "line 1: the tilt must be a number"},
                    ErrorCase{"HugeFrame", "99999999999 end", "line 1: expected a frame number"},
                    ErrorCase{"BadSeed", "seed -1", "line 1: the seed must be"},
                    ErrorCase{"BadStore", "store abc", "line 1: the store is not valid base64"},
                    ErrorCase{"ControlBytesShownEscaped", "5 jump\x1b[2J", "line 1: unknown event \"jump\\x1b[2J\""},
                    ErrorCase{"VersionWithControlBytes", "version 1.0\r\r\n", "line 1: version: the text must be printable"},
                    ErrorCase{"ArgsWithControlBytes", "args --seed\t7", "line 1: args: the text must be printable"},
                    ErrorCase{"OpenQuote", "args --data-dir \"/tmp/x", "line 1: args: a quoted word is not closed"}),
    [](const testing::TestParamInfo<ErrorCase>& i) { return std::string(i.param.name); });

// The limit is inclusive: 2000 bytes pass with a limit of 2000 and fail with 1000. The text is
// only line ends, so the size alone decides, and a script without events is valid.
TEST(InputScript, ATextOverTheLimitIsRefusedUnread) {
    const std::string text(2000, '\n');
    EXPECT_FALSE(parseInputScript(text, 1000).ok());
    EXPECT_TRUE(parseInputScript(text, 2000).ok());
}

TEST(InputScript, WhatTheWriterWritesReadsBackTheSame) {
    InputScript s;
    s.header.version = "1.2.3";
    // The largest unsigned 64-bit value, which would not survive a trip through a signed integer
    // or a double.
    s.header.seed = 18446744073709551615ull;
    // The third argument needs quoting and escaping: its spaces would split it, its # could start
    // a comment, and its quotes and backslash have to be told from the quoting itself.
    s.header.args = std::vector<std::string>{"--headless", "--data-dir", "/tmp/a dir/with \"quotes\" # and \\", "--race"};
    s.header.screenWidth = 1024;
    s.header.screenHeight = 768;
    s.header.clockUtcTicks = 639336556469374934;
    s.header.clockOffsetTicks = -36000000000;
    // The length is given because the text holds a zero byte, where a plain C string would end: 9
    // characters of key=value, 4 control or high bytes and 7 of " binary" make 20.
    s.header.store = std::string("key=value\n\0\xff\x01 binary", 20);
    // Frames must not go down from one event to the next, or the written text would be refused
    // when read. The long fractions and the float values widened to double test that enough digits
    // are written.
    s.events = {touch(1, ScriptAction::TouchDown, 0, {From::Centre, 106.66666666666667}, {From::Centre, -383.99999999999994}),
                touch(1, ScriptAction::TouchMove, 0, {From::Right, 55}, {From::Top, -3.5}),
                touch(2, ScriptAction::TouchUp, 0, {From::Left, 0.1}, {From::Bottom, 1e-7}),
                key(2, ScriptAction::KeyDown, Key::Horn), value(3, ScriptAction::Accel, 0.1f, -0.70710677f, -0.70710677f),
                axis(3, ScriptAxis::Brake, 0.25), value(4, ScriptAction::Tilt, 30), ev(5, ScriptAction::Background),
                ev(6, ScriptAction::Resume), value(7, ScriptAction::FrameTime, 0.016712), ev(8, ScriptAction::End)};
    const std::string text = formatInputScript(s);
    const ScriptParseResult r = parseInputScript(text);
    ASSERT_TRUE(r.ok()) << r.error << "\n" << text;
    // Exact equality with no tolerance, so a number that loses its last digit in the text fails
    // here.
    EXPECT_EQ(r.script.events, s.events) << text;
    EXPECT_EQ(r.script.header.version, s.header.version);
    EXPECT_EQ(r.script.header.seed, s.header.seed);
    EXPECT_EQ(r.script.header.args, s.header.args);
    EXPECT_EQ(r.script.header.screenWidth, 1024);
    EXPECT_EQ(r.script.header.screenHeight, 768);
    EXPECT_EQ(r.script.header.clockUtcTicks, s.header.clockUtcTicks);
    EXPECT_EQ(r.script.header.clockOffsetTicks, s.header.clockOffsetTicks);
    EXPECT_EQ(r.script.header.store, s.header.store);
    EXPECT_EQ(formatInputScript(r.script), text);  // and writes the same text again
}

TEST(ScriptText, Base64MatchesTheStandardAlphabetAndPadding) {
    // Inputs of one, two and three bytes give two, one and no padding signs. The last pair needs
    // its explicit length because it starts with a zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff", 2), "AP8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        std::string back;
        ASSERT_TRUE(decodeBase64(text, back)) << text;
        EXPECT_EQ(back, bytes);
    }
    std::string out;
    // Each text breaks one rule or more: a length that is no multiple of four, a single character
    // before the padding, data after padding, a character outside the alphabet, and padding at the
    // front.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v!A==", "=Zg="}) EXPECT_FALSE(decodeBase64(bad, out)) << bad;
}

}  // namespace
}  // namespace cc
