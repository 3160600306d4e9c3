// The first-generation Wexen sequencer as a simulated instrument: it answers the handshake without a
// session and takes no device-data request. Its answers join here with its tab.
#include "SimulatedModel.h"

namespace korvane::test
{
namespace
{
const SimulatedModelRegistration sequencerRegistration{ firstGenerationModel (101) };
} // namespace
} // namespace korvane::test
