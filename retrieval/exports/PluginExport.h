#pragma once

// The plugin's entry points keep default visibility in a build that hides
// everything else; the version script lists the same names.
#define XARC_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
