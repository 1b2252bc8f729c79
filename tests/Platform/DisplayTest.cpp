#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "Platform/Render/Display.h"

// The off-screen surface is what playtest and CI draw on: a cleared frame must read back as that colour.
TEST(DisplayTest, OffScreenFrameReadsBackItsPixels) {
    std::string error;
    ASSERT_TRUE(Display::Open({.width = 64, .height = 32, .headless = true}, error)) << error;
    glViewport(0, 0, 64, 32);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 16, 64, 16);  // the top half, as GL counts rows from the bottom
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    Display::Present();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(Display::ReadPixels(rgba, w, h));
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 32);
    EXPECT_EQ(rgba[2], 255);                  // top left is blue
    EXPECT_EQ(rgba[(31 * 64) * 4 + 0], 255);  // bottom left is red
    Display::Close();
}
