/*
 * Builds an Android send intent through the Java bridge and starts it from the player's current
 * activity. The action and extra names are read from the Intent class's static fields, not spelled
 * out here.
 */
#include "game/menus/Share.h"

#include "platform/android/JavaClass.h"

namespace game {

void Share::shareText() {
  android::JavaClass intentClass(android::kIntentClass);
  android::JavaObject intent(android::kIntentClass);
  intent.Call("setAction", intentClass.GetStatic<std::string>("ACTION_SEND"));
  intent.Call("setType", "text/plain");
  intent.Call("putExtra", intentClass.GetStatic<std::string>("EXTRA_SUBJECT"), subject);
  intent.Call("putExtra", intentClass.GetStatic<std::string>("EXTRA_TEXT"), body);
  android::JavaClass player(android::kPlayerClass);
  android::JavaObject activity = player.GetStatic<android::JavaObject>("currentActivity");
  activity.Call("startActivity", intent);
}

}  // namespace game
