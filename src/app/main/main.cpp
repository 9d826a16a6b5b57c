#include "app/App.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/Page.h"
#endif

int main(int argc, char** argv) {
    const int status = app::run(argc, argv);
#ifdef __EMSCRIPTEN__
    // A run that ends before the page's frames take it over (a wrong address, a refused start).
    platform::web::runEnded(status);
#endif
    return status;
}
