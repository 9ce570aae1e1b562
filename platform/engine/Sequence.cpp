#include "Sequence.h"

#include "Engine.h"

namespace engine {

void Seconds::await_suspend(Sequence::Handle h) {
  const double due = Engine::Current().time() + seconds;
  // The slack absorbs the rounding of many small frame times.
  h.promise().ready = [due] { return Engine::Current().time() + 1e-9 >= due; };
}

void NextFrame::await_suspend(Sequence::Handle h) {
  const long frame = Engine::Current().frameCount();
  h.promise().ready = [frame] { return Engine::Current().frameCount() > frame; };
}

}  // namespace engine
