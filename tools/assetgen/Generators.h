#pragma once
// Every generator of the asset folder. main.cpp runs each of them once.

#include "AssetWriter.h"

namespace assetgen {

// Packed sheets, painted into the rectangles of their atlas descriptors.
void writeOpponentSheet(AssetWriter& out, int number);  // "fighter01.png" ... "fighter30.png"
void writeEffectSheets(AssetWriter& out);               // damage and plus stars, defended markers
void writeInterfaceSheet(AssetWriter& out);             // "sprites/uispritesheet.png"

// Synthesised sounds and the music loop.
void writeSounds(AssetWriter& out);  // the match's sound effects
void writeMusic(AssetWriter& out);   // "boxingmusic.mp3"

// Single images.
void writeMoveArt(AssetWriter& out);
void writeMatchArt(AssetWriter& out);
void writeMenuArt(AssetWriter& out);
void writeTutorialArt(AssetWriter& out);

// Not a game asset: the installed web app's icons ("icon-192.png", "icon-512.png",
// "icon-maskable-512.png"), written by `assetgen --app-icons DIR`.
void writeAppIcons(AssetWriter& out);

}  // namespace assetgen
