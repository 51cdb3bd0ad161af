// Prints the X server's current pointer image as
// "width height xhot yhot green-pixels", read through XFixes.

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cursor_probe: no display\n");
        return 1;
    }
    XFixesCursorImage *image = XFixesGetCursorImage(display);
    if (!image) {
        std::fprintf(stderr, "cursor_probe: no cursor image\n");
        return 1;
    }
    int green = 0;
    for (int i = 0; i < image->width * image->height; ++i) {
        const unsigned long argb = image->pixels[i];
        const unsigned a = (argb >> 24) & 0xFF, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF;
        green += a > 128 && g > 100 && r < g / 2;
    }
    std::printf("%d %d %d %d %d\n", image->width, image->height, image->xhot, image->yhot, green);
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
