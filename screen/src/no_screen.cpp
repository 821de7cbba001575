// Where there is no screen to paint (a web page's WebAssembly, which has
// neither a terminal nor signals), scrset leaves everything as it is.
#include <screen/scrset.hpp>

namespace screen {

void scrset() {}

}  // namespace screen
