// Day 2: Wendle's Ford by day. Work, the Watch, the library, the familiar, Wren.

== 822 morning of the second day
X 1 #bgm3A12
S 5 @morning | GOOD MORNING. morning here anyway. what time is it where you are
S 4 | ossel are you there
S 8 | we slept!! in a bed!! the bed is made of straw but it is a BED
B 8 | Good morning. I can hear the market waking up below the window.
S 6 | today we figure out how to get home. easy
? default=803 wait=50 prompt=1
 a 801 | How did you sleep? | hey! ~ how did you sleep?
 b 802 | What's for breakfast? | hey! ~ what's for breakfast?

== 801 sleep report
S 6 | i slept like a rock. a rock with nightmares
B 8 | I slept very well, once I was dry. I dreamt of nothing at all, which was a mercy.
-> 804

== 802 breakfast
S 6 | ok. breakfast
S 8 | the eggs are green. mossa says that means they're fresh
B 8 | There is a porridge that hums. Very quietly. When you stir it, it changes key.
S 7 | brannoc is stirring it to play a tune. mossa is glaring
S 5 | 8/10 breakfast. would eat a humming porridge again
-> 804

== 803 no answer
S 8 | ossel's asleep probably. it's early wherever you are
B 6 @signoff | We will go down for breakfast and tell you everything later.
S 30m | ok we're back. we ate. the eggs were green, don't ask
-> 804

== 804 the plan
B 9 | Mossa says the Watch came asking about sky people this morning. She told them we had left.
S 6 | she LIED for us. i love her. i'm scared of her but i love her
B 8 | We need money, supplies, and someone who knows the way north.
? default=806 wait=50 prompt=1
 a 806 | Find work at the market. | find work at the market, ~ you'll need money either way
 b 807 | Go and talk to the Watch. | go to the watch, ~ better they hear it from you

== 806 the market
S 5 @signoff | ok. market. i'll text you when we're rich
S 2h | the market is HUGE
S 12m | a rabbit lady is paying us to carry turnips. turnips here are the size of a toddler
S 10 #pic6
S | this is bett. she has a very strong grip
B 8 | Bett pays in square coins. We have six now. We are wealthy people.
if 4>0 8071 8072

== 807 the Watch house
B 6 @signoff | Very well. We are walking to the Watch house now. I will write when we are there.
B 2h | We are at the Watch house. The captain is the wolf from the gate.
S 6 | his name is harl. he remembers us
S 10 #pic5
S | he let me take a photo. he's proud of his hat
B 10m | He did not arrest us. He offered us tea, which was worse somehow.
if 4>0 8071 8072

// the truth told at the gate, or pilgrims of cheese
== 8071 two more
B 9 | Now we know what "two more" meant. We are not the first to fall from the sky.
-> 808

== 8072 what the guard knew
B 9 | So the guard at the gate knew what we were all along. We are not the first to fall from the sky.
-> 808

== 808 Osric
S 8 | a year ago a man came through. same as us. his name was osric
B 8 | He went north to the Sleeping Tower. He did not come back. Then the hush came.
? default=809 wait=50 prompt=1
 a 809 | Who was Osric? | who was osric?
 b 810 | What is the hush, exactly? | what exactly is the hush?

== 809 Osric
S 6 | a clever man, they say. he was kind, and then he was angry
B 9 | He wanted to go home very badly. He said the tower's lantern was a door, and he would open it.
S 5 | spoiler: it didn't go great
-> 811

== 810 the hush
B 9 | A silence that moves. Where it passes, people forget things. Songs, names, how to light a fire.
S 7 | it comes at night. it's getting closer to town every month
S 5 | so that's fun
-> 811

== 811 a guide
B 12m | We have decided. We go north, to the tower. If it is a door, it may be our door home.
S 6 | we need a guide though. neither of us can read the maps here
? default=814 wait=50 prompt=1
 a 814 | Ask Tamsin. | ask tamsin, ~ she knows the roads
 b 815 | Ask Mossa. | ask mossa, ~ she knows everyone

== 814 Tamsin
S 8 | tamsin says she only knows roads, and there are no roads to the tower anymore
B 7 | She says to ask at the library. The keeper has the old maps.
-> 816

== 815 Mossa
B 8 | Mossa said, and I quote, "library, you great wet lump". Then she gave us bread for the road.
S 5 | she called him a wet lump. because of the barrel
-> 816

== 816 before the library
S 7 | the library's across town. it's nearly noon
S 5 | my stomach is making noises in this language too
? default=820 wait=50 prompt=1
 a 819 | Go now. | go now, ~ eat later
 b 820 | Eat something first. | eat first, ~ you'll think better

== 819 going now
B 6 | Onward, then. Sillo is eating the bread while walking.
S 4 | multitasking
-> 902

== 820 lunch
S 15m | we bought a fried thing on a stick. it was crunchy and then it was soft and then it was spicy
B 6 | It was three foods in one. I am still thinking about it.
-> 902

== 902 followed
S 5 @signoff | ok. library. i'll text when we find it
S 3h | ok don't freak out
S 7 | the ink cat from last night is following us. in the daytime
B 8 | It moves from shadow to shadow. When there is no shadow, it waits.
? default=904 wait=50 prompt=1
 a 903 | Say hello to it. | say hello to it
 b 904 | Keep walking. | keep walking, ~ don't encourage it

== 903 hello
S 6 | i said hello. it tilted its head
S 5 | it's so round. it's a round little void
-> 908

== 904 keep walking
B 7 | We are walking faster. It is keeping up without any effort.
S 5 | it's fine. it's fine. a void is following us. it's fine
-> 908

== 908 the library
B 8m | The library is a tree. A whole tree, hollowed out, with windows in the bark.
S 7 | so you could say it's a branch library
S 5 | ...
? default=912 wait=50 prompt=1
 a 909 | Ha. Ha. | ha, ~ ha
 b 912 | Ignore | Ignore

== 909 laughed
S 5 | thank you. finally someone appreciates me
B 5 | I do not.
-> 913

== 912 ignored
S 5 | wow. ok
S 6 | fine. i'll knock then. since nobody loves me
-> 9904

== 9904 bad luck: the knocker
S 12 | the knocker bit me
B 8 | The door knocker is a brass frog. It is alive. It bit her finger and then apologised.
S 6 | IT APOLOGISED. the universe is punishing me for that joke
-> 913

== 913 Wren
B 8 | The keeper is away. There is only an apprentice here. She is an owl.
S 7 | owl girl. huge eyes. she dropped four books when she saw us
B 8 | Her name is Wren. She is very shy. I think we frighten her.
? default=915 wait=50 prompt=1
 a 915 | Let Brannoc talk to her. | brannoc, you talk to her, ~ you're good with kids and scared people
 b 916 | Let Sillo talk to her. | sillo, you talk to her, ~ you're less... tall

== 915 +B Brannoc talks
B 9 | I knelt so I was not so tall, and I told her we were lost and needed a map.
B 6 | She said I talk like a book. I took it as a compliment.
-> 917

== 916 +S Sillo talks
S 8 | i said hi, we're the sky idiots, we need a map, also your library is cool
S 6 | she laughed!! she hooted a bit. it was adorable
-> 917

== 917 the familiar
S 8 | oh no the ink cat came in
B 9 | Wren says it is a familiar spirit. A wild one. It has chosen one of us to follow.
S 6 | it's sitting on my foot so i think it chose me
S 15 #pic4
S | photo. it's not blurry, it's just like that
B 8 | Wren says it is hungry. Familiars eat what you give them, and become what they eat.
S 5 | what do we do
? default=919 wait=50 prompt=1
 a 920 | Feed it. | feed it, ~ it's hungry
 b 919 | Don't feed it. | don't feed it, ~ we don't know what it'll become

== 920 feeding the familiar
#+1
S 6 | i gave it the end of the bread
S 7 | it ATE the bread. the bread just went into the void
S 6 | it's purring. it's a bit bigger now. it's got little ears
B 8 | Wren says a fed familiar is a bound familiar. It is yours now, Sillo.
S 8 | i'm calling it nib. it looks like a nib. like the end of a pen
-> 923

== 919 not feeding
B 9 | We did not feed it. Wren says that is wise: an unbound familiar is safer than a bound one.
S 6 | it looked at me like i'd cancelled christmas
S 5 | it's still following me though. i'm calling it nib anyway
-> 923

== 923 the map
B 10m | Wren has found the map. The tower is three days north, past the Bramble Wood and across the river Sway.
S 7 | three days. of walking. i'm a bike courier, not a hiker
? default=924 wait=50 prompt=1
 a 924 | Ask about the lantern. | ask her about the lantern
 b 926 | Ask about Osric. | ask her about osric

== 924 the Lantern of Wendle
B 10 | The lantern at the top of the tower was lit by the first people of this valley. It kept the dark away.
S 8 | the hush is what happens when the light goes out. it's not a monster. it's an absence
-> 927

== 926 Osric in the library
S 8 | osric came here a lot. he read everything about doors and lanterns
B 9 | He left a note in one of the books. Wren has kept it. It says: "it needs a voice to answer."
S 4 | ...
S 6 | like the one who answers. like ossel
-> 927

== 927 Wren's fear
B 9 | I asked Wren to guide us north. She says she cannot. She says she is not a real mage yet.
S 7 | she says she can't even do the first spell right. the little light
? default=931 wait=50 prompt=1
 a 930 | Ask her to show you. | ask her to show you, ~ just once
 b 931 | Don't pressure her. | don't push her, ~ it's her choice

== 930 asking her
S 6 | she said ok. very quietly. she's getting ready
-> 1001

== 931 not pushing
B 7 | I told her it was her choice. She looked relieved, and then she looked sad.
S 6 | then she said she'd show us anyway. just once
-> 1001

== 1001 the little light
S 10 | she's doing the hand thing
B 8 | A small spark. It flickers. It is going out.
S 5 | it went out
B 6 | She is hiding behind her wings. She is trying not to cry.
? default=1003 wait=50 prompt=1
 a 1002 | Tell her to try again. | tell her to try again, ~ tell her it was nearly there
 b 1003 | Tell her it's okay. | tell her it's okay, ~ it doesn't have to be today

== 1002 try again
#+2
B 7 | I told her what you said. Word for word.
S 15 | she tried again
S 5 | OSSEL
S 6 | it worked. a little light, like a marble, floating
B 9 | She is staring at it. She says nobody ever told her to try again. They only told her she was slow.
S 6 | she's coming with us. she said yes
-> 1102

== 1003 it's okay
B 8 | I told her it was all right, that it did not have to be today.
S 6 | she nodded. she'll draw us a copy of the map instead
S 5 | she looked like she wanted to say something else. she didn't
-> 1102

== 1102 the Watch again
S 6 @signoff | we're off to buy things for the road. i'll tell you everything at the inn
S 310m | back at the inn
// the jacket left in the thorn hedge on the first night has to be paid for now
if j>0 1107 1108

== 1107 a coat instead of a sword
S 6 | we bought boots. and a rope. and a coat for me, since my jacket lives in a hedge now
B 7 | Coats are not cheap here. We have three coins left. There will be no sword.
-> 1109

== 1108 boots and a rope
S 6 | we bought boots. and a rope. brannoc wanted a sword, we could not afford a sword
-> 1109

== 1109 the Watch on the stairs
B 7 | There are boots on the stairs. Heavy boots. The Watch is here.
?
 a 1103 | Hide! | hide!
 b 1104 | Face them. | face them, ~ you haven't done anything wrong

== 1103 hiding
#-5
S 6 | under the bed. both of us. it's a small bed
B 6 | My feet are sticking out. I have been found.
-> 1106

== 1104 facing them
#+5
B 7 | I opened the door before they knocked. I think it startled them.
S 5 | brannoc opened the door like a hero. they jumped. it was great
-> 1106

== 1106 Captain Harl
B 9 | It was Captain Harl. He has not come to arrest us. He has come to ask for help.
B 9 | He says the hush took the south farms last month. He says sky people came, and then the hush came; perhaps sky people can make it go.
S 7 | he gave us a pass with a seal. and a lantern. a real one
S 6 | and he said "don't die". very touching
-> 1202

== 1202 the night before the road
S 5 @signoff | packing now. i'll say a proper goodnight before we sleep
X 160m #bgm3B01
B 2 | We leave at dawn.
S 6 | i'm scared. is that ok to say
B 7 | It is. I am too. I am also a little bit excited, which I am ashamed of.
S 6 | he's been waiting his whole life for a quest. i just want my bike back
S 8 | goodnight ossel. thanks for today. for all of it
X 10h @night
-> 1323
