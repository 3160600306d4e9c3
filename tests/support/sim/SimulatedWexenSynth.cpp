// The first-generation Wexen Synth as a simulated instrument: it answers the handshake without a
// session and takes no device-data request. Its patch record and answers join here with its tab.
#include "SimulatedModel.h"

namespace korvane::test
{
namespace
{
const SimulatedModelRegistration registration{ firstGenerationModel (100) };
} // namespace
} // namespace korvane::test
