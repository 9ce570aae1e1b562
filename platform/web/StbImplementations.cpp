// The desktop links stb's implementations from Debian's libstb; the web build
// compiles the one it uses from the same headers.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
