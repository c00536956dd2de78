// Link probe: a program made of one layer and nothing else.
int main() {
    return 0;
}
