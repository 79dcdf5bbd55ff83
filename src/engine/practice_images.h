// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of task on the coding of images: the volume of a picture, the
// most colours a memory holds, the colours from two volumes, colour codes,
// and the code of a small picture both ways. What their tasks hold beyond
// the common fields is read here, so the windows never index `values`.

#include "engine/practice.h"

#include <cstdint>

namespace engine::practice {

inline constexpr std::string_view kImageVolume = "image-volume";
inline constexpr std::string_view kImageMostColours = "image-most-colours";
inline constexpr std::string_view kImageColoursOfVolumes = "image-colours-of-volumes";
inline constexpr std::string_view kColourCode = "colour-code";
inline constexpr std::string_view kPictureCode = "picture-code";

std::span<const TaskKind> ImageKinds();

// The volume of a picture: width × height at `colours` colours, asked in
// bits, bytes or Кбайт.
enum class ImageUnit { Bits, Bytes, Kilobytes };
struct ImageVolumeTask {
    int width, height, colours;
    ImageUnit unit;
};
ImageVolumeTask ImageVolumeOf(const Task& task);

// The most colours: width × height in `memoryKb` Кбайт, of which `headerKb`
// go to a header, and `alphaBits` of each pixel to its transparency.
struct MostColoursTask {
    int width, height, memoryKb, headerKb, alphaBits;
};
MostColoursTask MostColoursOf(const Task& task);

// The colours of a picture recoded: width × height at `colours` colours took
// `firstKb` Кбайт, after recoding `secondKb`.
struct ColoursOfVolumesTask {
    int width, height, colours, firstKb, secondKb;
};
ColoursOfVolumesTask ColoursOfVolumesOf(const Task& task);

// A colour code: the colour (0xRRGGBB) and what is asked: one component of
// #RRGGBB in decimal, the code of R, G, B, or which of four colours (given
// as 0xRRGGBB) the code is (the answer its number, 1 to 4).
enum class ColourQuestion { Component, Code, WhichColour };
struct ColourCodeTask {
    std::uint32_t rgb;
    ColourQuestion question;
    int component;                 // Component: 0 red, 1 green, 2 blue
    std::vector<std::uint32_t> options; // WhichColour: four colours
};
ColourCodeTask ColourCodeOf(const Task& task);

// A 4 × 4 picture in 2 or 4 colours of the standard palettes, its pixels row
// by row; asked either its binary code, or, given the code, how many pixels
// have the colour `asked`.
struct PictureCodeTask {
    int colours;
    bool asksCode;
    int asked;
    std::vector<int> pixels;
};
PictureCodeTask PictureCodeOf(const Task& task);

} // namespace engine::practice
