/*
 * Draws one interface frame and copies the surface into pixels, width and height, which PixelAt
 * then indexes, so Render has to come first.
 */
#include "UITestSupport.h"

#include <GLES3/gl3.h>

namespace ui_test {

void HeadlessUI::Render(Vec4 clear) {
    glViewport(0, 0, Display::PixelWidth(), Display::PixelHeight());
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    UI::Draw();
    Display::Present();
    ASSERT_TRUE(Display::ReadPixels(pixels, width, height));
}

std::array<uint8_t, 4> HeadlessUI::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        // Before a Render the size is 0 by 0, so every lookup ends here.
        ADD_FAILURE() << "pixel " << x << "," << y << " is off the surface";
        return {0, 0, 0, 0};
    }
    const size_t i = (size_t(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

}  // namespace ui_test
