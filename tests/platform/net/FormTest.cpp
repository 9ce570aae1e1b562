/*
 * Checks that form text is percent-encoded byte by byte and that fields are joined with & in the
 * order they were added.
 */
#include "platform/net/Form.h"

#include <gtest/gtest.h>

namespace {

TEST(FormTest, EscapesLikeABrowserForm) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // A space becomes a plus, so a real plus has to become %2B, and the two UTF-8 bytes of one
  // letter are escaped separately.
  const Case cases[] = {
      {"Cargo Truck", "Cargo+Truck"}, {"org.trelvane.cargotruck", "org.trelvane.cargotruck"},
      {"a&b=c", "a%26b%3Dc"},         {"100%", "100%25"},
      {"x+y/z?", "x%2By%2Fz%3F"},     {"~-_.", "~-_."},
      {"\xC3\xA9", "%C3%A9"},         {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(net::Form::Escape(c.text), c.escaped) << c.text;
}

TEST(FormTest, KeepsFieldsInTheOrderAdded) {
  net::Form form;
  form.AddField("name", "Cargo Truck");
  form.AddField("package_name", "org.trelvane.cargotruck");
  // The & inside the value must come out as %26, or it would start a new field.
  form.AddField("token_no", "t&1");
  EXPECT_EQ(form.Encode(), "name=Cargo+Truck&package_name=org.trelvane.cargotruck&token_no=t%261");
  EXPECT_EQ(net::Form().Encode(), "");
}

}  // namespace
