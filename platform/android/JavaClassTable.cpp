/*
 * Holds the emulated classes as a table of lambdas and makes their objects. JavaClass reads static
 * fields from the table, and JavaObject finds its methods there and runs them after checking the
 * arguments. An intent collects its action, type and extras through setters until the activity's
 * startActivity passes it to DesktopActivity. The serial counter and the running activity are
 * state of the run, while the table itself is built once and stays constant.
 */
#include "platform/android/JavaClassTable.h"

#include "platform/android/DesktopActivity.h"
#include "platform/android/JavaClass.h"
#include "platform/engine/RunStatic.h"

namespace android {

namespace {

// Serial numbers name the run's objects in the record ("android.content.Intent#1").
engine::RunStatic<int> nextSerial{1};
// The one running activity of the run, made when first asked for.
engine::RunStatic<JavaObject> currentActivity{};

JavaValue Text(std::string_view s) {
  return JavaValue(std::string(s));
}

// An intent setter: stores its text arguments and gives the intent back.
JavaMethodDef IntentSetter(std::string name, std::vector<ParamKind> params,
                           void (*store)(JavaInstance&, const std::vector<JavaValue>&)) {
  return {std::move(name), std::move(params),
          [store](const JavaObject& self, const std::vector<JavaValue>& args) {
            // The dereference relies on CallValue having turned away a null self before it runs a
            // method.
            store(*self.instance(), args);
            // The returned value shares self's instance, so chained setters all change the one
            // intent.
            return JavaValue(self);
          }};
}

// Relies on CallValue having matched the arguments with the method's params: a wrong count would
// index past the end, and a wrong kind would make std::get throw std::bad_variant_access. The
// reference lives only as long as args.
const std::string& TextAt(const std::vector<JavaValue>& args, std::size_t i) {
  return std::get<std::string>(args[i]);
}

void PutExtra(JavaInstance& intent, const std::vector<JavaValue>& args) {
  const std::string& key = TextAt(args, 0);
  const std::string& value = TextAt(args, 1);
  for (auto& [k, v] : intent.extras) {
    if (k == key) {
      v = value;  // a later extra under the same key replaces the earlier one
      return;
    }
  }
  // Only a new key gets here, so keys stay unique and Extra's first match is the only one.
  intent.extras.emplace_back(key, value);
}

std::vector<JavaClassDef> MakeClasses() {
  std::vector<JavaClassDef> classes;
  classes.push_back(JavaClassDef{
      std::string(kIntentClass),
      true,
      {{"ACTION_SEND", [] { return Text(kActionSend); }},
       {"EXTRA_SUBJECT", [] { return Text(kExtraSubject); }},
       {"EXTRA_TEXT", [] { return Text(kExtraText); }}},
      {IntentSetter(
           "setAction", {ParamKind::Text},
           [](JavaInstance& i, const std::vector<JavaValue>& a) { i.action = TextAt(a, 0); }),
       IntentSetter(
           "setType", {ParamKind::Text},
           [](JavaInstance& i, const std::vector<JavaValue>& a) { i.type = TextAt(a, 0); }),
       IntentSetter("putExtra", {ParamKind::Text, ParamKind::Text}, &PutExtra)},
  });
  classes.push_back(JavaClassDef{
      std::string(kPlayerClass),
      false,
      {{"currentActivity",
        [] {
          // A reference, so that the assignment below is kept for later reads and the run goes on
          // with the same activity object.
          JavaObject& activity = currentActivity.value();
          if (activity.isNull()) {
            // The activity class is not constructible, so JavaObject's public constructor would
            // throw; NewInstance skips that check and records nothing. The Find here runs when the
            // field is read, not while MakeClasses builds the table, which would re-enter the
            // initialisation of the static in Find.
            activity = JavaClassTable::NewInstance(*JavaClassTable::Find(kActivityClass));
          }
          return JavaValue(activity);
        }}},
      {},
  });
  classes.push_back(JavaClassDef{
      std::string(kActivityClass),
      false,
      {},
      {{"startActivity",
        {ParamKind::Object},
        [](const JavaObject&, const std::vector<JavaValue>& args) {
          const JavaObject& intent = std::get<JavaObject>(args[0]);
          // ParamKind::Object lets through a null and an object of another class, so both are
          // turned away here, before instance() is dereferenced for the call below.
          if (intent.isNull() || intent.instance()->className != kIntentClass) {
            throw JavaException("startActivity takes an android.content.Intent, given " +
                                intent.Name());
          }
          DesktopActivity::StartActivity(*intent.instance());
          return JavaValue();
        }}},
  });
  return classes;
}

}  // namespace

const JavaStaticDef* JavaClassDef::FindStatic(std::string_view n) const {
  for (auto& s : statics)
    if (s.name == n) return &s;
  return nullptr;
}

const JavaMethodDef* JavaClassDef::FindMethod(std::string_view n) const {
  for (auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

const JavaClassDef* JavaClassTable::Find(std::string_view name) {
  // Built on the first call and const from then on, so the pointers handed out by Find, FindStatic
  // and FindMethod stay valid.
  static const std::vector<JavaClassDef> classes = MakeClasses();
  for (auto& c : classes)
    if (c.name == name) return &c;
  return nullptr;
}

JavaObject JavaClassTable::NewInstance(const JavaClassDef& def) {
  auto instance = std::make_shared<JavaInstance>();
  instance->className = def.name;
  // One counter serves all classes: an activity made first is #1 and an intent made next is #2.
  instance->serial = nextSerial.value()++;
  return JavaObject::Wrap(std::move(instance));
}

}  // namespace android
