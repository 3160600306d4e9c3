#!/usr/bin/env bash
# Installs the dependencies and builds the VST3 bundle and the Standalone app.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BUILD_TESTS=OFF
cmake --build build --target KORVANEplugin_VST3 KORVANEplugin_Standalone

bundle=build/KORVANEplugin_artefacts/Release/VST3/KORVANEplugin.vst3
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/KORVANEplugin.vst3"
cp -r "$bundle" "$HOME/.vst3/"
echo "VST3 bundle: $bundle (installed to $HOME/.vst3/KORVANEplugin.vst3)"
echo "Standalone:  build/KORVANEplugin_artefacts/Release/Standalone/KORVANEplugin"
