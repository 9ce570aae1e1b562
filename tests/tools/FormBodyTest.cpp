/*
 * Checks how a form body is split and decoded, and that a broken escape in a name or a value fails
 * the whole parse.
 */
#include "tools/config-server/FormBody.h"

#include <gtest/gtest.h>

namespace {

using configserver::FormBody;

TEST(FormBodyTest, DecodesFields) {
  // Splitting comes before decoding, so %26 and %3D stay inside the value.
  auto form = FormBody::Parse("name=Cargo+Truck&token_no=a%26b%3Dc&empty=&bare&&x=%C3%A9");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->Field("name"), "Cargo Truck");
  EXPECT_EQ(form->Field("token_no"), "a&b=c");
  EXPECT_EQ(form->Field("empty"), "");
  EXPECT_EQ(form->Field("bare"), "");
  EXPECT_EQ(form->Field("x"), "\xC3\xA9");
  EXPECT_EQ(form->Field("absent"), std::nullopt);
}

TEST(FormBodyTest, RefusesBrokenEscapes) {
  for (const char* bad : {"a=%", "a=%4", "a=%zz", "%g1=b", "a=b&c=%"})
    EXPECT_FALSE(FormBody::Parse(bad)) << bad;
}

}  // namespace
