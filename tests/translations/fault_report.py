"""How the translation checks end: each fault on a line of its own, then a
count, and a status that fails the test where there is any fault."""


def report(language_count, faults):
    """Prints the faults and the count; returns the process's status."""
    for fault in faults:
        print(fault)
    print(f"{language_count} languages, {len(faults)} faults")
    return 1 if faults else 0
