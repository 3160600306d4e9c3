#pragma once

/** The colour identifiers every Zarnel, Ostral and Ostral5 control reads for its three states
    (idle, mouse over, value changing while the mouse is over) and for its caption. The family
    look-and-feels give them their colours. */
enum ControlColourIds
{
    controlBackgroundColourId = 0x21070010,
    controlBackgroundHoverColourId = 0x21070011,
    controlBackgroundActiveColourId = 0x21070012,
    controlTextColourId = 0x21070013,
    controlTextHoverColourId = 0x21070014,
    controlTextActiveColourId = 0x21070015,
    controlLabelTextColourId = 0x21070016
};
