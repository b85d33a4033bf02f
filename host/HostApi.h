#pragma once

// Symbols that cross the boundary between the host library and the plugin
// keep default visibility, whatever the build's visibility preset.
#define XARC_HOST_API __attribute__((visibility("default")))
