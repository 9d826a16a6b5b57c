// The leak check at the end of a sanitized run walks every thread's dynamic thread-local storage;
// with Mesa's software driver loaded, this compiler's checker faults there after the tests have
// passed. The drawing tests keep the address and undefined-behaviour checks and leave the leak
// check to the other test programs, which run the same engine code without a driver.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif
