// A small photograph-like picture made from smooth shapes, so that tests and the screenshot tool
// need no picture file: a lit background falling off to dark corners, a shaded ball, a soft
// grey bar and a warm patch of colour.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>

namespace halvery::test {

inline QImage syntheticPhoto(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    const double w = width;
    const double h = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / w;
            const double v = (y + 0.5) / h;
            // Background: light from the upper left, darker towards the far corner.
            const double light = std::hypot(u - 0.3, v - 0.25);
            double r = 235 - 190 * light;
            double g = 225 - 180 * light;
            double b = 210 - 150 * light;
            // A ball lit from the upper left: bright rim to a dark lower right.
            const double bx = u - 0.62;
            const double by = v - 0.6;
            const double ball = std::hypot(bx, by);
            if (ball < 0.24) {
                const double shade = 0.5 - (bx + by) * 1.6;
                const double grey = std::clamp(40 + 170 * shade, 0.0, 255.0);
                r = grey;
                g = grey * 0.9;
                b = grey * 0.8;
            }
            // A soft grey bar along the bottom, light to dark left to right.
            if (v > 0.84)
                r = g = b = 220 - 200 * u;
            // A warm patch at the upper right.
            const double patch = std::hypot(u - 0.82, v - 0.2);
            if (patch < 0.12) {
                r = 200;
                g = 120 + 300 * patch;
                b = 60;
            }
            image.setPixel(x, y,
                           qRgb(static_cast<int>(std::clamp(r, 0.0, 255.0)),
                                static_cast<int>(std::clamp(g, 0.0, 255.0)),
                                static_cast<int>(std::clamp(b, 0.0, 255.0))));
        }
    }
    return image;
}

} // namespace halvery::test
