/*
 * Checks JSON parsing, printing and lookup, mostly by parsing a short text and comparing what the
 * resulting Value gives back. MustParse is the way in for texts that are expected to be valid,
 * while the invalid ones call Parse directly to look at the empty result and the error text. Two
 * tables drive the parameterised suites, and the remaining tests cover the depth limit, member and
 * index access, conversions and the lifetime of nodes.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace json {
namespace {

// Depth 2 with "[" and "]" gives [[1]]; the scalar in the middle makes the text valid whenever its
// depth is accepted.
std::string Nested(int depth, std::string_view open, std::string_view close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// A failed parse is recorded but does not stop the test: the caller gets a null Value instead of
// reading an empty optional.
Value MustParse(std::string_view text) {
  std::string error;
  std::optional<Value> v = Parse(text, &error);
  EXPECT_TRUE(v.has_value()) << text << ": " << error;
  return v.value_or(Value());
}

// A text that parses, and the compact form it prints back as.
struct Printed {
  const char* text;
  const char* printed;
};
// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside Printed;
// failures then show the text instead of raw bytes.
void PrintTo(const Printed& p, std::ostream* os) {
  *os << p.text;
}

class ParseValid : public testing::TestWithParam<Printed> {};

TEST_P(ParseValid, PrintsCompactForm) {
  EXPECT_EQ(MustParse(GetParam().text).Print(), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Json, ParseValid,
    testing::Values(Printed{"200", "200"}, Printed{"-17", "-17"},
                    Printed{"18446744073709551615", "18446744073709551615"}, Printed{"2.5", "2.5"},
                    Printed{"1e2", "100.0"}, Printed{"0.1", "0.1"}, Printed{"true", "true"},
                    Printed{"false", "false"}, Printed{"null", "null"},
                    Printed{R"("200")", R"("200")"}, Printed{R"("a\"b\\c\n")", R"("a\"b\\c\n")"},
                    Printed{R"("\u00e9")", "\"\xc3\xa9\""},
                    Printed{" [ 1 , \"x\" , [ ] , { } ] ", R"([1,"x",[],{}])"},
                    // Members keep the text's order, not sorted order.
                    Printed{R"({ "z": 1, "a": {"k": [true, null]} })",
                            R"({"z":1,"a":{"k":[true,null]}})"},
                    // The first value of a repeated key wins, also for whole containers.
                    Printed{R"({"a":1,"b":2,"a":3})", R"({"a":1,"b":2})"},
                    Printed{R"({"a":{"x":1,"x":[2]},"a":{"y":[3,{"a":4}]}})", R"({"a":{"x":1}})"}));

// A named text that must not parse.
struct Invalid {
  const char* name;
  std::string text;
};
void PrintTo(const Invalid& p, std::ostream* os) {
  *os << p.name;
}

class ParseInvalid : public testing::TestWithParam<Invalid> {};

TEST_P(ParseInvalid, ReportsErrorWithoutThrowing) {
  std::string error;
  std::optional<Value> v;
  // The assignment sits inside the macro so that an exception is reported as a failure and the
  // result can still be checked below.
  EXPECT_NO_THROW(v = Parse(GetParam().text, &error));
  EXPECT_FALSE(v.has_value());
  EXPECT_FALSE(error.empty());
  EXPECT_NO_THROW(EXPECT_FALSE(Parse(GetParam().text).has_value()));  // no error sink: still safe
}

// NulByte passes its length, 5, because a string built from the bare literal would end at the zero
// byte and lose the bracket after it. The deep texts nest 100000 levels and must be turned down by
// the depth limit instead of using up the stack. The names become part of the test names, so they
// must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Json, ParseInvalid,
    testing::Values(Invalid{"Empty", ""}, Invalid{"Blank", "   "}, Invalid{"OpenBrace", "{"},
                    Invalid{"CloseBrace", "}"}, Invalid{"TrailingComma", "[1,]"},
                    Invalid{"MissingValue", R"({"a":})"}, Invalid{"BareKey", "{a:1}"},
                    Invalid{"SingleQuotes", "'a'"}, Invalid{"CutLiteral", "tru"},
                    Invalid{"MissingComma", "[1 2]"}, Invalid{"TrailingText", R"({"a":1} x)"},
                    Invalid{"TwoValues", "1 2"}, Invalid{"LeadingZero", "01"},
                    Invalid{"NaN", "NaN"}, Invalid{"Overflow", "1e999"},
                    Invalid{"LoneSurrogate", R"("\uD800")"},
                    Invalid{"Unterminated", "\"unterminated"}, Invalid{"BadUtf8", "\"\xff\""},
                    Invalid{"NulByte", std::string("[1,\0]", 5)},
                    Invalid{"DeepArrays", std::string(100000, '[')},
                    Invalid{"DeepBraces", std::string(100000, '{')},
                    Invalid{"DeepObjects", Nested(100000, R"({"a":)", "}")}),
    [](const testing::TestParamInfo<Invalid>& info) { return std::string(info.param.name); });

TEST(JsonDepth, AcceptsMaxDepthAndRefusesOneMore) {
  // Only containers count towards the depth, not the scalar inside, so exactly kMaxDepth brackets
  // pass, for arrays and objects alike. The message is matched with 512 written out, so a new
  // limit has to be changed here too.
  for (auto [open, close] : {std::pair{"[", "]"}, std::pair{R"({"k":)", "}"}}) {
    EXPECT_TRUE(Parse(Nested(kMaxDepth, open, close)).has_value()) << open;
    std::string error;
    EXPECT_FALSE(Parse(Nested(kMaxDepth + 1, open, close), &error).has_value()) << open;
    EXPECT_NE(error.find("deeper than 512"), std::string::npos) << error;
  }
}

TEST(JsonMember, FindsFirstMatchOnlyInObjects) {
  // Holds a repeated key, a nested name and an empty key in one object; the empty key is an
  // ordinary name that can be looked up.
  Value v = MustParse(R"({"status":200,"data":[{"name":"x"}],"status":"late","":0})");
  ASSERT_TRUE(v.Member("status"));
  EXPECT_EQ(v.Member("status")->Print(), "200");
  EXPECT_EQ(v.Member("")->Print(), "0");
  EXPECT_FALSE(v.Member("Status"));  // names are case-sensitive
  EXPECT_FALSE(v.Member("missing"));
  // Members of nested objects are not members of the outer one.
  EXPECT_FALSE(v.Member("name"));
  EXPECT_FALSE(v.Member("data")->Member("name"));  // an array has no members
  EXPECT_EQ(v.Member("data")->At(0)->Member("name")->AsString(), "x");
  EXPECT_FALSE(MustParse("\"status\"").Member("status"));
}

TEST(JsonCount, CountsContainersAndGivesMinusOneForScalars) {
  // Only direct children count, so [1,[2,3],{}] gives 3. A repeated key is dropped while parsing,
  // so {"a":1,"a":2} gives 1. An empty container gives 0, which keeps it apart from a scalar's -1.
  const std::pair<const char*, int> cases[] = {{"[]", 0},      {"[1,[2,3],{}]", 3},
                                               {"{}", 0},      {R"({"a":1,"b":[1,2]})", 2},
                                               {"0", -1},      {"1.5", -1},
                                               {"\"ab\"", -1}, {"true", -1},
                                               {"null", -1},   {R"({"a":1,"a":2})", 1}};
  for (auto [text, count] : cases) EXPECT_EQ(MustParse(text).Count(), count) << text;
  EXPECT_EQ(Value().Count(), -1);
}

TEST(JsonAt, IndexesArraysAndObjectMembersInTextOrder) {
  Value array = MustParse(R"([10,"b",[true]])");
  EXPECT_EQ(array.At(0)->Print(), "10");
  EXPECT_EQ(array.At(2)->At(0)->Print(), "true");
  Value object = MustParse(R"({"z":"first","a":"second"})");
  EXPECT_EQ(object.At(0)->AsString(), "first");
  EXPECT_EQ(object.At(1)->AsString(), "second");
  // The array has three elements, so 3 is the first index past the end; a negative index also
  // gives an empty result, not a count from the back.
  for (int index : {-1, 3, 1000}) EXPECT_FALSE(array.At(index)) << index;
  EXPECT_FALSE(object.At(2));
  EXPECT_FALSE(MustParse("7").At(0));
}

TEST(JsonValue, SharesTreeBeyondTheParsedRoot) {
  // Declared outside the block so that it outlives root, from which it is filled.
  std::optional<Value> inner;
  {
    Value root = MustParse(R"({"data":[{"token_no":"abc"}]})");
    inner = root.Member("data")->At(0)->Member("token_no");
  }  // the root and its optional are gone; the node must still be readable
  ASSERT_TRUE(inner);
  Value copy = *inner;
  EXPECT_EQ(copy.AsString(), "abc");
  EXPECT_TRUE(copy.IsString());
}

TEST(JsonValue, KindsAndConversions) {
  struct Case {
    const char* text;
    bool isString, isNumber, isBool, isNull, isArray, isObject;
    const char* asString;
    int asInt;
  };
  // AsString gives a string's bare content and the compact print of anything else. AsInt does not
  // read digits out of strings, so "42" in quotes gives 0. It cuts fractions towards zero, -3.9 to
  // -3, and holds numbers beyond the int range at its ends: 1e300 gives 2147483647. The lowest int
  // is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
  const Case cases[] = {
      {R"("hi there")", true, false, false, false, false, false, "hi there", 0},
      {R"("42")", true, false, false, false, false, false, "42", 0},
      {"42", false, true, false, false, false, false, "42", 42},
      {"-3.9", false, true, false, false, false, false, "-3.9", -3},
      {"1e300", false, true, false, false, false, false, "1e+300", 2147483647},
      {"-99999999999", false, true, false, false, false, false, "-99999999999", -2147483647 - 1},
      {"false", false, false, true, false, false, false, "false", 0},
      {"null", false, false, false, true, false, false, "null", 0},
      {"[1]", false, false, false, false, true, false, "[1]", 0},
      {R"({"a":"b"})", false, false, false, false, false, true, R"({"a":"b"})", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Value v = MustParse(c.text);
    EXPECT_EQ(v.IsString(), c.isString);
    EXPECT_EQ(v.IsNumber(), c.isNumber);
    EXPECT_EQ(v.IsBool(), c.isBool);
    EXPECT_EQ(v.IsNull(), c.isNull);
    EXPECT_EQ(v.IsArray(), c.isArray);
    EXPECT_EQ(v.IsObject(), c.isObject);
    EXPECT_EQ(v.AsString(), c.asString);
    EXPECT_EQ(v.AsInt(), c.asInt);
  }
  // A default-made Value is the same as a parsed null.
  EXPECT_TRUE(Value().IsNull());
  EXPECT_EQ(Value().Print(), "null");
}

}  // namespace
}  // namespace json
