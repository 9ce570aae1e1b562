// These tests load the GL driver, whose thread-local blocks GCC 12's leak checker misreads at
// exit (it crashes in its own scan of them). The leak check runs in every other test program.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
