#pragma once

/** The device link's waiting times, in milliseconds. The plug-in ships with the defaults;
    tests shorten them so that a whole connection runs in a fraction of a second. */
struct DeviceLinkTiming
{
    /** From the tick that schedules the handshake request to its sending. */
    int handshakeDelayMs = 2000;
    /** Period of the manager's port scan. */
    int scanIntervalMs = 500;
    /** How long a port wrapper waits for the instrument's answer to the handshake request. */
    int replyTimeoutMs = 10000;
    /** How long releasing an output waits for its sending thread. */
    int outputStopWaitMs = 5000;
    /** Whether the tabs keep the pauses an instrument needs between the writes of a transfer
        (a bank going to the instrument, say). Only a simulated instrument, which takes every
        write at once, can do without them. */
    bool instrumentPauses = true;
};
