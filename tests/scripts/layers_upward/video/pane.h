#pragma once
// A header of the video layer.
