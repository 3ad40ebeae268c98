// Stored NV images as PNG files, so that tests and people can look at what the printer holds.
#pragma once

#include "SimDevice.h"

#include <string>

namespace printersim {

// Writes one image (1 bits black). False when the file cannot be written.
bool writeNvImagePng(const NvImage& image, const std::string& path);

// Writes every stored image into `folder`: "nv-<key>.png" for a key code (characters other
// than letters and digits as two hex digits), "nv-short-<n>.png" for the short family's
// numbered images. Earlier nv-*.png files there are removed first. Returns the count written.
int writeNvImagePngs(const DeviceState& state, const std::string& folder);

// When set, the simulator rewrites the folder after every change of its NV images.
void setNvPngFolder(const std::string& folder);
std::string nvPngFolder();

// The file name used for a key code.
std::string nvPngName(const std::string& keyCode);

} // namespace printersim
