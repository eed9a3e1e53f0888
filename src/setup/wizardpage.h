#pragma once

class Form;

// Gives a page of the first-use wizard the size of the largest of the four pages, so that Next
// and Previous never make the wizard change its size or jump on the screen. Each page calls it
// at the end of its constructor.
void takeWizardPageSize(Form& page);
