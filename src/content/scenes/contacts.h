#pragma once

// Says which physics layers meet.
void SetUpContacts();
